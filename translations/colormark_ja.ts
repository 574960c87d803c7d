<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="ru">
<context>
    <name>Hint</name>
    <message>
        <source>С другого конца: %1 (%2)</source>
        <translation>逆から読むと：%1 (%2)</translation>
    </message>
    <message>
        <source>Нет в рядах E3–E192</source>
        <translation>E3～E192系列外の値</translation>
    </message>
    <message>
        <source>Ряд %1; нет в ряду %2</source>
        <translation>%1系列の値（%2系列外）</translation>
    </message>
    <message>
        <source>Ряд %1</source>
        <translation>%1系列の値</translation>
    </message>
</context>
<context>
    <name>Marking</name>
    <message>
        <source>Резистор</source>
        <translation>抵抗器</translation>
    </message>
    <message>
        <source>ГОСТ175-72 и Публикация 62 IEC</source>
        <translation>IEC 60062 / GOST 175-72</translation>
    </message>
    <message>
        <source>Маркировка PHILIPS</source>
        <translation>Philips</translation>
    </message>
    <message>
        <source>Маркировка PANASONIC</source>
        <translation>Panasonic</translation>
    </message>
    <message>
        <source>Конденсатор</source>
        <translation>コンデンサ</translation>
    </message>
    <message>
        <source>1 вариант</source>
        <translation>ディップ形タンタル</translation>
    </message>
    <message>
        <source>2 вариант</source>
        <translation>セラミック（色帯3～6本）</translation>
    </message>
    <message>
        <source>3 вариант</source>
        <translation>E12値を1色で表示</translation>
    </message>
    <message>
        <source>Пленочный (5 пол.)</source>
        <translation>フィルム（色帯5本）</translation>
    </message>
    <message>
        <source>Индуктивность</source>
        <translation>インダクタ</translation>
    </message>
    <message>
        <source>Публикация 62 IEC</source>
        <translation>IEC 60062</translation>
    </message>
    <message>
        <source>Не определено</source>
        <translation>未設定</translation>
    </message>
    <message>
        <source>%1  %2</source>
        <comment>two items of a result on one line</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Серебристый</source>
        <translation>銀</translation>
    </message>
    <message>
        <source>Золотистый</source>
        <translation>金</translation>
    </message>
    <message>
        <source>Черный</source>
        <translation>黒</translation>
    </message>
    <message>
        <source>Коричневый</source>
        <translation>茶</translation>
    </message>
    <message>
        <source>Красный</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>Оранжевый</source>
        <translation>橙</translation>
    </message>
    <message>
        <source>Желтый</source>
        <translation>黄</translation>
    </message>
    <message>
        <source>Зеленый</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>Голубой</source>
        <translation>青</translation>
    </message>
    <message>
        <source>Фиолетовый</source>
        <translation>紫</translation>
    </message>
    <message>
        <source>Серый</source>
        <translation>灰</translation>
    </message>
    <message>
        <source>Белый</source>
        <translation>白</translation>
    </message>
    <message>
        <source>Розовый</source>
        <translation>ピンク</translation>
    </message>
    <message>
        <source>1-я цифра</source>
        <translation>第1数字</translation>
    </message>
    <message>
        <source>2-я цифра</source>
        <translation>第2数字</translation>
    </message>
    <message>
        <source>Множитель</source>
        <translation>乗数</translation>
    </message>
    <message>
        <source>Напряжение</source>
        <translation>定格電圧</translation>
    </message>
    <message>
        <source>мкФ</source>
        <translation>µF</translation>
    </message>
    <message>
        <source>нФ</source>
        <translation>nF</translation>
    </message>
    <message>
        <source>+80/-20</source>
        <translation>+80/−20</translation>
    </message>
    <message>
        <source>NPO</source>
        <translation>NP0</translation>
    </message>
    <message>
        <source>3-я цифра</source>
        <translation>第3数字</translation>
    </message>
    <message>
        <source>Допуск</source>
        <translation>許容差</translation>
    </message>
    <message>
        <source>ТКE</source>
        <translation>温度特性</translation>
    </message>
    <message>
        <source>±2пФ</source>
        <translation>±2 pF</translation>
    </message>
    <message>
        <source>±0.1пФ</source>
        <translation>±0.1 pF</translation>
    </message>
    <message>
        <source>Группа ТКЕ:  </source>
        <translation>温度特性：</translation>
    </message>
    <message>
        <source>0.25пФ</source>
        <translation>±0.25 pF</translation>
    </message>
    <message>
        <source>0.5пФ</source>
        <translation>±0.5 pF</translation>
    </message>
    <message>
        <source>-20..+50%</source>
        <translation>+50/−20%</translation>
    </message>
    <message>
        <source>-20..+80%</source>
        <translation>+80/−20%</translation>
    </message>
    <message>
        <source>1-я и 2-я цифры</source>
        <translation>第1・第2数字</translation>
    </message>
    <message>
        <source>Допуск:  </source>
        <translation>許容差：</translation>
    </message>
    <message>
        <source>пФ</source>
        <translation>pF</translation>
    </message>
    <message>
        <source>Комбинация трех колец</source>
        <translation>色帯1～3の組合せ</translation>
    </message>
    <message>
        <source>Недопустимая комбинация</source>
        <translation>無効な組合せ</translation>
    </message>
    <message>
        <source>мкГн</source>
        <translation>µH</translation>
    </message>
    <message>
        <source>мГн</source>
        <translation>mH</translation>
    </message>
    <message>
        <source>ТКС</source>
        <translation>温度係数</translation>
    </message>
    <message>
        <source>Om</source>
        <translation>Ω</translation>
    </message>
    <message>
        <source>кOm</source>
        <translation>kΩ</translation>
    </message>
    <message>
        <source>МOm</source>
        <translation>MΩ</translation>
    </message>
    <message>
        <source>ГOm</source>
        <translation>GΩ</translation>
    </message>
    <message>
        <source>Огнестойкий типа ANTI-PULSE</source>
        <translation>難燃性 ANTI-PULSE</translation>
    </message>
    <message>
        <source>Высококач. ERDAS3 для звукотехники</source>
        <translation>オーディオ用 ERDAS3</translation>
    </message>
    <message>
        <source>Резистор-предохранитель</source>
        <translation>ヒューズ抵抗器</translation>
    </message>
    <message>
        <source>Назначение</source>
        <translation>種別</translation>
    </message>
    <message>
        <source>Не хватает данных</source>
        <translation>未設定の色帯があります</translation>
    </message>
    <message>
        <source>±20%</source>
        <translation>±20%</translation>
    </message>
    <message>
        <source>±1%</source>
        <translation>±1%</translation>
    </message>
    <message>
        <source>±2%</source>
        <translation>±2%</translation>
    </message>
    <message>
        <source>±5%</source>
        <translation>±5%</translation>
    </message>
    <message>
        <source>±10%</source>
        <translation>±10%</translation>
    </message>
    <message>
        <source>ru</source>
        <comment>the two-letter code of the language these texts are in</comment>
        <translation>ja</translation>
    </message>
</context>
<context>
    <name>Photo</name>
    <message>
        <source>Изображение повреждено или обрезано</source>
        <translation>画像が壊れているか途中で切れています</translation>
    </message>
    <message>
        <source>Изображение слишком большое: %1 × %2</source>
        <translation>画像が大きすぎます：%1 × %2</translation>
    </message>
    <message>
        <source>Файл не найден</source>
        <translation>ファイルが見つかりません</translation>
    </message>
    <message>
        <source>Не удалось открыть файл</source>
        <translation>ファイルを開けません</translation>
    </message>
    <message>
        <source>Изображение слишком большое</source>
        <translation>画像が大きすぎます</translation>
    </message>
    <message>
        <source>Файл не является изображением</source>
        <translation>ファイルは画像ではありません</translation>
    </message>
    <message>
        <source>Файл пуст</source>
        <translation>ファイルが空です</translation>
    </message>
    <message>
        <source>Изображения %1 здесь не читаются</source>
        <translation>%1 形式の画像はここでは読めません</translation>
    </message>
    <message>
        <source>Нет изображения</source>
        <translation>画像がありません</translation>
    </message>
    <message>
        <source>Компонент на фото не найден</source>
        <translation>写真に部品が見つかりません</translation>
    </message>
    <message>
        <source>На корпусе не найдено полос</source>
        <translation>本体に色帯が見つかりません</translation>
    </message>
    <message>
        <source>Полосы на корпусе не складываются в маркировку</source>
        <translation>本体の色帯が有効なカラーコードになりません</translation>
    </message>
</context>
<context>
    <name>TPhotoView</name>
    <message>
        <source>%1%</source>
        <comment>how sure the reading is, in percent</comment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Чтение с фото</source>
        <translation>写真から読み取り</translation>
    </message>
    <message>
        <source>Фото резистора с найденными полосами и варианты их прочтения</source>
        <translation>見つかった色帯を示した抵抗器の写真と、読み方の候補</translation>
    </message>
    <message>
        <source>Фото</source>
        <translation>写真</translation>
    </message>
    <message>
        <source>Что найдено на фото</source>
        <translation>写真で見つかったもの</translation>
    </message>
    <message>
        <source>Как указать корпус самому</source>
        <translation>本体を自分で指定する方法</translation>
    </message>
    <message>
        <source>Варианты прочтения</source>
        <translation>読み方の候補</translation>
    </message>
    <message>
        <source>Самый вероятный первым; выбранный вариант показывается в главном окне</source>
        <translation>可能性の高い順に並びます。選んだ候補がメインウィンドウに表示されます</translation>
    </message>
    <message>
        <source>Открыть другое фото…</source>
        <translation>別の写真を開く…</translation>
    </message>
    <message>
        <source>Выбрать другое фото резистора</source>
        <translation>抵抗器の別の写真を選びます</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Закрыть окно фото</source>
        <translation>写真のウィンドウを閉じます</translation>
    </message>
    <message>
        <source>Это не фото</source>
        <translation>写真ではありません</translation>
    </message>
    <message>
        <source>Полосы не найдены</source>
        <translation>色帯が見つかりません</translation>
    </message>
    <message>
        <source>Проведите линию вдоль корпуса от вывода до вывода</source>
        <translation>本体に沿って、リード線からリード線まで線を引いてください</translation>
    </message>
    <message>
        <source>Найден корпус; полос: %1</source>
        <translation>本体を検出しました。色帯数：%1</translation>
    </message>
    <message>
        <source>Не тот корпус? Проведите линию вдоль него от вывода до вывода</source>
        <translation>本体が違う場合は、正しい本体に沿ってリード線からリード線まで線を引いてください</translation>
    </message>
</context>
<context>
    <name>TVemto</name>
    <message>
        <source>Копировать</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Скопировать номинал и цвета колец одной строкой</source>
        <translation>公称値と色帯の色を1行でコピーします</translation>
    </message>
    <message>
        <source>Подобрать цвета по номиналу…</source>
        <translation>公称値から色を求める…</translation>
    </message>
    <message>
        <source>Ввести номинал и получить цвета колец</source>
        <translation>公称値を入力して色帯の色を求めます</translation>
    </message>
    <message>
        <source>Теория</source>
        <translation>解説</translation>
    </message>
    <message>
        <source>Показать или скрыть описание схемы</source>
        <translation>表示方式の解説の表示・非表示を切り替えます</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Закрыть программу</source>
        <translation>プログラムを終了します</translation>
    </message>
    <message>
        <source>Следующая схема</source>
        <translation>次の方式</translation>
    </message>
    <message>
        <source>Выбрать следующую схему маркировки</source>
        <translation>次の表示方式を選びます</translation>
    </message>
    <message>
        <source>Предыдущая схема</source>
        <translation>前の方式</translation>
    </message>
    <message>
        <source>Выбрать предыдущую схему маркировки</source>
        <translation>前の表示方式を選びます</translation>
    </message>
    <message>
        <source>Номинал</source>
        <translation>公称値</translation>
    </message>
    <message>
        <source>Действия с расшифрованным номиналом</source>
        <translation>読み取った公称値の操作</translation>
    </message>
    <message>
        <source>Полос:</source>
        <translation>色帯数：</translation>
    </message>
    <message>
        <source>Число полос на корпусе</source>
        <translation>本体にある色帯の数</translation>
    </message>
    <message>
        <source>Вариант:</source>
        <translation>方式：</translation>
    </message>
    <message>
        <source>Подпись списка схем маркировки</source>
        <translation>表示方式リストのラベル</translation>
    </message>
    <message>
        <source>Значение цвета кольца</source>
        <translation>色帯の色が表す内容</translation>
    </message>
    <message>
        <source>Рисунок корпуса</source>
        <translation>外形の図</translation>
    </message>
    <message>
        <source>Корпус компонента с кольцами выбранных цветов</source>
        <translation>選んだ色で色帯を描いた部品の図</translation>
    </message>
    <message>
        <source>кол-во корпусов:</source>
        <translation>外形の数：</translation>
    </message>
    <message>
        <source>Сколько вариантов корпуса есть у схемы</source>
        <translation>この表示方式にある外形の数</translation>
    </message>
    <message>
        <source>Число полос</source>
        <translation>色帯の数</translation>
    </message>
    <message>
        <source>Стрелки вверх и вниз меняют число полос</source>
        <translation>上下の矢印で色帯の数を変えます</translation>
    </message>
    <message>
        <source> Получился номинал: </source>
        <translation> 読み取り結果 </translation>
    </message>
    <message>
        <source>Получился номинал</source>
        <translation>読み取り結果</translation>
    </message>
    <message>
        <source>Расшифровка маркировки</source>
        <translation>カラーコードの読み取り結果</translation>
    </message>
    <message>
        <source>Номинал с единицей и параметрами, расшифрованный по цветам колец</source>
        <translation>色帯の色から読み取った公称値（単位と諸特性つき）</translation>
    </message>
    <message>
        <source>Показать описание схемы вместо колец</source>
        <translation>色帯の代わりに表示方式の解説を表示します</translation>
    </message>
    <message>
        <source>Описание выбранной схемы маркировки</source>
        <translation>選んだ表示方式の解説</translation>
    </message>
    <message>
        <source>Вариант маркировки</source>
        <translation>表示方式</translation>
    </message>
    <message>
        <source>Группа компонентов и схема маркировки</source>
        <translation>部品の種類と表示方式</translation>
    </message>
    <message>
        <source>Кольцо 1</source>
        <translation>第1色帯</translation>
    </message>
    <message>
        <source>Цвет кольца</source>
        <translation>色帯の色</translation>
    </message>
    <message>
        <source>Кольцо 1, шаг</source>
        <translation>第1色帯の上下ボタン</translation>
    </message>
    <message>
        <source>Стрелки вверх и вниз выбирают цвет кольца</source>
        <translation>上下の矢印で色帯の色を選びます</translation>
    </message>
    <message>
        <source>Кольцо 2</source>
        <translation>第2色帯</translation>
    </message>
    <message>
        <source>Кольцо 2, шаг</source>
        <translation>第2色帯の上下ボタン</translation>
    </message>
    <message>
        <source>Кольцо 3, шаг</source>
        <translation>第3色帯の上下ボタン</translation>
    </message>
    <message>
        <source>Кольцо 3</source>
        <translation>第3色帯</translation>
    </message>
    <message>
        <source>Кольцо 4, шаг</source>
        <translation>第4色帯の上下ボタン</translation>
    </message>
    <message>
        <source>Кольцо 4</source>
        <translation>第4色帯</translation>
    </message>
    <message>
        <source>Кольцо 5</source>
        <translation>第5色帯</translation>
    </message>
    <message>
        <source>Кольцо 5, шаг</source>
        <translation>第5色帯の上下ボタン</translation>
    </message>
    <message>
        <source>Кольцо 6</source>
        <translation>第6色帯</translation>
    </message>
    <message>
        <source>Кольцо 6, шаг</source>
        <translation>第6色帯の上下ボタン</translation>
    </message>
    <message>
        <source>Вариант корпуса</source>
        <translation>外形</translation>
    </message>
    <message>
        <source>Стрелки вверх и вниз выбирают корпус</source>
        <translation>上下の矢印で外形を選びます</translation>
    </message>
    <message>
        <source>Цветовая маркировка компонентов</source>
        <translation>電子部品カラーコード</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <comment>a component group and one of its marking schemes</comment>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Цвет кольца «%1»</source>
        <translation>「%1」の色帯の色</translation>
    </message>
    <message>
        <source>%1 (стрелки)</source>
        <translation>%1の上下ボタン</translation>
    </message>
    <message>
        <source>Вариантов корпусов: </source>
        <translation>外形の数：</translation>
    </message>
    <message>
        <source>Полос: </source>
        <translation>色帯数：</translation>
    </message>
    <message>
        <source>Корпус %1 из %2</source>
        <translation>外形 %1/%2</translation>
    </message>
    <message>
        <source>Кольцо %1</source>
        <translation>第%1色帯</translation>
    </message>
    <message>
        <source>%1: в этой схеме не используется</source>
        <translation>%1：この方式では使いません</translation>
    </message>
    <message>
        <source>%1 — %2: не участвует при %3 полосах</source>
        <translation>%1 — %2：色帯%3本のときは使いません</translation>
    </message>
    <message>
        <source>например 4k7 5% или 470R</source>
        <translation>例：4k7 5% または 470R</translation>
    </message>
    <message>
        <source>например 10u или 4,7 мкГн</source>
        <translation>例：10u または 4.7 µH</translation>
    </message>
    <message>
        <source>например 100n или 4,7 пФ</source>
        <translation>例：100n または 4.7 pF</translation>
    </message>
    <message>
        <source>Номинал для подбора цветов</source>
        <translation>色を求める公称値</translation>
    </message>
    <message>
        <source>Введите номинал: Enter подбирает цвета колец, Esc закрывает</source>
        <translation>公称値を入力し、Enter キーで色帯の色を設定、Esc キーで閉じます</translation>
    </message>
    <message>
        <source>Подсказка к номиналу: стандартный ряд, чтение с другого конца</source>
        <translation>公称値のヒント：属するE系列、または逆から読んだ値</translation>
    </message>
    <message>
        <source>Прочитать с фото…</source>
        <translation>写真から読み取る…</translation>
    </message>
    <message>
        <source>Открыть фото резистора и прочитать цвета полос</source>
        <translation>抵抗器の写真を開いて色帯の色を読み取ります</translation>
    </message>
    <message>
        <source>Вставить фото</source>
        <translation>写真を貼り付ける</translation>
    </message>
    <message>
        <source>Прочитать цвета полос с картинки из буфера обмена</source>
        <translation>クリップボードの画像から色帯の色を読み取ります</translation>
    </message>
    <message>
        <source>Фото (%1)</source>
        <translation>写真 (%1)</translation>
    </message>
    <message>
        <source>Все файлы (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Фото резистора</source>
        <translation>抵抗器の写真</translation>
    </message>
    <message>
        <source>%1:</source>
        <comment>a band&apos;s caption above its meaning</comment>
        <translation>%1：</translation>
    </message>
    <message>
        <source>%1 — %2: %3</source>
        <comment>a band&apos;s tip: the band, its caption, its meaning</comment>
        <translation>%1 — %2：%3</translation>
    </message>
    <message>
        <source>Номинал…</source>
        <translation>公称値…</translation>
    </message>
    <message>
        <source>Фото…</source>
        <translation>写真…</translation>
    </message>
</context>
<context>
    <name>Theory</name>
    <message>
        <source>(&quot;Маркировка радиоэлектронных компонентов&quot;; М, &quot;Додэка&quot;, 1999.)</source>
        <translation>出典：『電子部品のマーキング』（ロシア語）、ドデカ社（モスクワ）、1999年。</translation>
    </message>
    <message>
        <source>     Если кольцо допуска черное, то у конденсаторов емкостью меньше 10 пФ допуск равен ±2 пФ, а если коричневое, то ±0,1 пФ.</source>
        <translation>     静電容量10 pF未満のコンデンサでは、許容差の色帯が黒なら±2 pF、茶なら±0.1 pFを表す。</translation>
    </message>
    <message>
        <source>     Для постоянных конденсаторов на практике применяют несколько разных способов цветовой маркировки.</source>
        <translation>     固定コンデンサのカラーコードには、実際にはいくつかの異なる方式が使われている。</translation>
    </message>
    <message>
        <source>     Пленочные конденсаторы маркируют пятью цветными полосами или точками.</source>
        <translation>     フィルムコンデンサは、5本の色帯または5個の色点で表示する。</translation>
    </message>
    <message>
        <source>     Первые три из них вместе задают номинальную емкость, четвертая - допуск, а пятая - номинальное рабочее напряжение.</source>
        <translation>     最初の3つを組み合わせて公称静電容量を、4つ目で許容差を、5つ目で定格電圧を表す。</translation>
    </message>
    <message>
        <source>     По Публикации 62 IEC цветом кодируют номинальную индуктивность и допуск катушки; чаще всего для этого служат три или четыре кольца либо точки.</source>
        <translation>     IEC 60062（旧 IEC Publication 62）では、インダクタの公称インダクタンスと許容差を色で表す。通常は色帯または色点を3つか4つ使う。</translation>
    </message>
    <message>
        <source>     Первые две метки дают номинальную индуктивность в микрогенри, третья является множителем, четвертая задает допуск. Если меток три, допуск принимается равным 20%. Кольцо первой цифры бывает шире остальных.</source>
        <translation>     最初の2つはマイクロヘンリー単位の公称インダクタンスの数字、3つ目は乗数、4つ目は許容差を表す。3つしかない場合、許容差は±20%とみなす。第1数字の色帯は、ほかより幅が広いことがある。</translation>
    </message>
    <message>
        <source>     Постоянные резисторы, маркированные по ГОСТ 175-72 и Публикации 62 IEC, несут 3, 4, 5 или 6 цветных колец.</source>
        <translation>     IEC 60062（旧 IEC Publication 62）およびGOST 175-72に従って表示された固定抵抗器には、3本、4本、5本または6本の色帯がある。</translation>
    </message>
    <message>
        <source>     Кольца сдвинуты к одному из выводов и читаются слева направо; на малогабаритных резисторах вместо этого первая полоса бывает примерно вдвое шире остальных.</source>
        <translation>     色帯は一方のリード線側に寄せてあり、左から右へ読む。小形の抵抗器では、その代わりに第1色帯の幅がほかの約2倍になっていることがある。</translation>
    </message>
    <message>
        <source>     Четыре кольца: две цифры номинала, множитель и допуск; пять колец: три цифры, множитель и допуск; шестое кольцо задает группу температурного коэффициента сопротивления.</source>
        <translation>     4本帯では公称値の数字2桁、乗数、許容差を、5本帯では数字3桁、乗数、許容差を表す。6本目の色帯は抵抗温度係数（TCR）を表す。</translation>
    </message>
    <message>
        <source>     Резисторы с допуском ±20% маркируют тремя кольцами: две цифры номинала в омах и множитель.</source>
        <translation>     許容差±20%の抵抗器は3本の色帯で表示し、オーム単位の公称値の数字2桁と乗数を表す。</translation>
    </message>
    <message>
        <source>     Номинальную мощность рассеяния оценивают по размерам резистора.</source>
        <translation>     定格電力は抵抗器の大きさから判断する。</translation>
    </message>
    <message>
        <source>     Фирма PANASONIC маркирует резисторы четырьмя или пятью кольцами: два кольца задают цифры номинала, одно задает множитель, а последнее указывает назначение резистора или, прочитанное вместе с четвертым кольцом, дает две цифры температурного коэффициента в единицах 100 ppm/°C.</source>
        <translation>     Panasonicは抵抗器を4本または5本の色帯で表示する。2本で公称値の数字を、1本で乗数を表し、最後の1本は、抵抗器の種別を示すか、4本目と組み合わせて100 ppm/°C単位の温度係数（2桁）を表す。</translation>
    </message>
    <message>
        <source>     Фирма PHILIPS маркирует постоянные резисторы 4, 5 или 6 цветными кольцами, которые обозначают номинал, допуск и ТКС, а цвет корпуса и расположение полос несут дополнительные сведения о резисторе.</source>
        <translation>     Philipsは固定抵抗器を4本、5本または6本の色帯で表示し、公称値、許容差、抵抗温度係数（TCR）を表す。本体の色や色帯の位置からは、その抵抗器についてさらに詳しいことがわかる。</translation>
    </message>
</context>
<context>
    <name>Unit</name>
    <message>
        <source>мкФ</source>
        <translation> µF</translation>
    </message>
    <message>
        <source>В</source>
        <translation> V</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>пФ</source>
        <translation> pF</translation>
    </message>
    <message>
        <source>мкГн</source>
        <translation> µH</translation>
    </message>
    <message>
        <source>ppm/°C</source>
        <translation> ppm/°C</translation>
    </message>
</context>
<context>
    <name>ValueEntry</name>
    <message>
        <source>Это не сопротивление</source>
        <translation>抵抗値ではありません</translation>
    </message>
    <message>
        <source>Это не емкость</source>
        <translation>静電容量ではありません</translation>
    </message>
    <message>
        <source>Это не индуктивность</source>
        <translation>インダクタンスではありません</translation>
    </message>
    <message>
        <source>Не понял значение</source>
        <translation>値を読み取れません（例：4k7、100n、10u）</translation>
    </message>
    <message>
        <source>Схема не кодирует «%1»</source>
        <translation>この方式では「%1」を表せません</translation>
    </message>
    <message>
        <source>Такое сочетание не кодируется</source>
        <translation>この組合せは表せません</translation>
    </message>
    <message>
        <source>Вне возможностей схемы</source>
        <translation>この方式の範囲外です</translation>
    </message>
    <message>
        <source>Для этой схемы поиск по номиналу недоступен</source>
        <translation>この方式では値から色を求められません</translation>
    </message>
    <message>
        <source>Номинал должен быть больше нуля</source>
        <translation>公称値は0より大きくしてください</translation>
    </message>
    <message>
        <source>Два разных значения: «%1» и «%2»</source>
        <translation>値が矛盾しています：「%1」と「%2」</translation>
    </message>
    <message>
        <source>Точно не кодируется; ближайший %1 %2 (%3)</source>
        <translation>一致する値なし。最も近い値：%1 %2 (%3)</translation>
    </message>
    <message>
        <source>Не понял: «%1»</source>
        <translation>読み取れません：「%1」</translation>
    </message>
    <message>
        <source>Слишком длинная строка</source>
        <translation>文字列が長すぎます</translation>
    </message>
    <message>
        <source>Введите значение</source>
        <translation>値を入力してください</translation>
    </message>
    <message>
        <source>Слишком много данных</source>
        <translation>項目が多すぎます</translation>
    </message>
    <message>
        <source>%1 %</source>
        <comment>a difference in per cent</comment>
        <translation>%1%</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Расшифровка цветовой маркировки резисторов, конденсаторов и индуктивностей.</source>
        <translation>抵抗器、コンデンサ、インダクタのカラーコードを読み取ります。</translation>
    </message>
    <message>
        <source>Язык программы: %1.</source>
        <translation>表示言語を指定します（%1）。</translation>
    </message>
    <message>
        <source>Лишний аргумент: %1</source>
        <translation>余分な引数：%1</translation>
    </message>
    <message>
        <source>Нет языка «%1»; есть: %2</source>
        <translation>言語「%1」はありません。使用できる言語：%2</translation>
    </message>
    <message>
        <source>Прочитать полосы компонента на фотографии (JPEG, PNG), не открывая окна, и напечатать: в первой строке цвета полос по-английски в порядке чтения, во второй результат, как его копирует Ctrl+C, в следующих результаты других возможных прочтений, от более вероятного к менее вероятному.</source>
        <translation>ウィンドウを開かずに写真 (JPEG、PNG) から部品の色帯を読み取り、次を出力します：1行目に読む順の色帯の色 (英語)、2行目に Ctrl+C でコピーされる結果、以降の行にほかに考えられる読み方の結果 (可能性の高い順)。</translation>
    </message>
    <message>
        <source>Для --read-photo: где на фотографии лежит компонент, от вывода до вывода, в точках фотографии. Без этого компонент ищется по всей фотографии.</source>
        <translation>--read-photo と共に指定：写真上の部品の位置 (リード線からリード線まで、写真のピクセル単位)。指定しなければ写真全体から部品を探します。</translation>
    </message>
    <message>
        <source>Код завершения с --read-photo: 0 — прочитано, 1 — компонент не найден, 2 — файл не читается или параметр неверен.</source>
        <translation>--read-photo の終了コード：0 読み取り成功、1 部品が見つからない、2 ファイルを読めないかオプションが正しくない。</translation>
    </message>
    <message>
        <source>--line задаётся только вместе с --read-photo</source>
        <translation>--line は --read-photo と共にのみ指定できます</translation>
    </message>
    <message>
        <source>--line: нужны четыре числа X1,Y1,X2,Y2, концы компонента в точках фотографии, а не «%1»</source>
        <translation>--line：部品の両端を写真のピクセルで表す 4 つの数 X1,Y1,X2,Y2 が必要です (「%1」ではありません)</translation>
    </message>
    <message>
        <source>--line выходит за пределы фотографии (%1 × %2)</source>
        <translation>--line が写真の範囲外です (%1 × %2)</translation>
    </message>
    <message>
        <source>На фотографии не найден компонент</source>
        <translation>写真に部品が見つかりません</translation>
    </message>
    <message>
        <source>Показать окно так, как оно устроено для телефона: в один столбец, с крупными элементами.</source>
        <translation>スマートフォン向けの配置でウィンドウを表示する：1列、大きな操作部品。</translation>
    </message>
</context>
</TS>
