<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="ru">
<context>
    <name>Hint</name>
    <message>
        <source>С другого конца: %1 (%2)</source>
        <translation>反向读数：%1 (%2)</translation>
    </message>
    <message>
        <source>Нет в рядах E3–E192</source>
        <translation>不属于 E3–E192 系列</translation>
    </message>
    <message>
        <source>Ряд %1; нет в ряду %2</source>
        <translation>%1 系列；不在 %2 中</translation>
    </message>
    <message>
        <source>Ряд %1</source>
        <translation>%1 系列</translation>
    </message>
</context>
<context>
    <name>Marking</name>
    <message>
        <source>Резистор</source>
        <translation>电阻器</translation>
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
        <translation>电容器</translation>
    </message>
    <message>
        <source>1 вариант</source>
        <translation>钽珠</translation>
    </message>
    <message>
        <source>2 вариант</source>
        <translation>瓷介，3～6环</translation>
    </message>
    <message>
        <source>3 вариант</source>
        <translation>单环表示 E12 值</translation>
    </message>
    <message>
        <source>Пленочный (5 пол.)</source>
        <translation>薄膜，5环</translation>
    </message>
    <message>
        <source>Индуктивность</source>
        <translation>电感器</translation>
    </message>
    <message>
        <source>Публикация 62 IEC</source>
        <translation>IEC 60062</translation>
    </message>
    <message>
        <source>Не определено</source>
        <translation>未设置</translation>
    </message>
    <message>
        <source>%1  %2</source>
        <comment>two items of a result on one line</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Серебристый</source>
        <translation>银色</translation>
    </message>
    <message>
        <source>Золотистый</source>
        <translation>金色</translation>
    </message>
    <message>
        <source>Черный</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>Коричневый</source>
        <translation>棕色</translation>
    </message>
    <message>
        <source>Красный</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>Оранжевый</source>
        <translation>橙色</translation>
    </message>
    <message>
        <source>Желтый</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>Зеленый</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>Голубой</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>Фиолетовый</source>
        <translation>紫色</translation>
    </message>
    <message>
        <source>Серый</source>
        <translation>灰色</translation>
    </message>
    <message>
        <source>Белый</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>Розовый</source>
        <translation>粉色</translation>
    </message>
    <message>
        <source>1-я цифра</source>
        <translation>第1位数</translation>
    </message>
    <message>
        <source>2-я цифра</source>
        <translation>第2位数</translation>
    </message>
    <message>
        <source>Множитель</source>
        <translation>倍率</translation>
    </message>
    <message>
        <source>Напряжение</source>
        <translation>耐压</translation>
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
        <translation>第3位数</translation>
    </message>
    <message>
        <source>Допуск</source>
        <translation>误差</translation>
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
        <translation>第1、2位数</translation>
    </message>
    <message>
        <source>Допуск:  </source>
        <translation>误差：</translation>
    </message>
    <message>
        <source>пФ</source>
        <translation>pF</translation>
    </message>
    <message>
        <source>Комбинация трех колец</source>
        <translation>前3环组合</translation>
    </message>
    <message>
        <source>Недопустимая комбинация</source>
        <translation>无效组合</translation>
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
        <translation>温漂</translation>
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
        <translation>阻燃抗脉冲型</translation>
    </message>
    <message>
        <source>Высококач. ERDAS3 для звукотехники</source>
        <translation>音响级 ERDAS3</translation>
    </message>
    <message>
        <source>Резистор-предохранитель</source>
        <translation>保险电阻</translation>
    </message>
    <message>
        <source>Назначение</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Не хватает данных</source>
        <translation>色标不完整</translation>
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
        <translation>zh</translation>
    </message>
</context>
<context>
    <name>Photo</name>
    <message>
        <source>Изображение повреждено или обрезано</source>
        <translation>图像已损坏或不完整</translation>
    </message>
    <message>
        <source>Изображение слишком большое: %1 × %2</source>
        <translation>图像过大：%1 × %2</translation>
    </message>
    <message>
        <source>Файл не найден</source>
        <translation>找不到文件</translation>
    </message>
    <message>
        <source>Не удалось открыть файл</source>
        <translation>无法打开文件</translation>
    </message>
    <message>
        <source>Изображение слишком большое</source>
        <translation>图像过大</translation>
    </message>
    <message>
        <source>Файл не является изображением</source>
        <translation>该文件不是图像</translation>
    </message>
    <message>
        <source>Файл пуст</source>
        <translation>文件为空</translation>
    </message>
    <message>
        <source>Изображения %1 здесь не читаются</source>
        <translation>此处无法读取 %1 图像</translation>
    </message>
    <message>
        <source>Нет изображения</source>
        <translation>没有图像</translation>
    </message>
    <message>
        <source>Компонент на фото не найден</source>
        <translation>照片中未找到元件</translation>
    </message>
    <message>
        <source>На корпусе не найдено полос</source>
        <translation>本体上未找到色环</translation>
    </message>
    <message>
        <source>Полосы на корпусе не складываются в маркировку</source>
        <translation>本体上的色环不能构成有效色标</translation>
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
        <translation>从照片读取</translation>
    </message>
    <message>
        <source>Фото резистора с найденными полосами и варианты их прочтения</source>
        <translation>电阻器照片，标出了找到的色环，并列出可能的读法</translation>
    </message>
    <message>
        <source>Фото</source>
        <translation>照片</translation>
    </message>
    <message>
        <source>Что найдено на фото</source>
        <translation>在照片中找到的内容</translation>
    </message>
    <message>
        <source>Как указать корпус самому</source>
        <translation>如何自行指定本体</translation>
    </message>
    <message>
        <source>Варианты прочтения</source>
        <translation>可能的读法</translation>
    </message>
    <message>
        <source>Самый вероятный первым; выбранный вариант показывается в главном окне</source>
        <translation>最可能的读法排在最前；选中的读法显示在主窗口中</translation>
    </message>
    <message>
        <source>Открыть другое фото…</source>
        <translation>打开其他照片…</translation>
    </message>
    <message>
        <source>Выбрать другое фото резистора</source>
        <translation>另选一张电阻器照片</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Закрыть окно фото</source>
        <translation>关闭照片窗口</translation>
    </message>
    <message>
        <source>Это не фото</source>
        <translation>这不是照片</translation>
    </message>
    <message>
        <source>Полосы не найдены</source>
        <translation>未找到色环</translation>
    </message>
    <message>
        <source>Проведите линию вдоль корпуса от вывода до вывода</source>
        <translation>请沿本体从一端引脚到另一端引脚画一条线</translation>
    </message>
    <message>
        <source>Найден корпус; полос: %1</source>
        <translation>已找到本体；环数：%1</translation>
    </message>
    <message>
        <source>Не тот корпус? Проведите линию вдоль него от вывода до вывода</source>
        <translation>本体不对？请沿正确的本体从一端引脚到另一端引脚画一条线</translation>
    </message>
</context>
<context>
    <name>TVemto</name>
    <message>
        <source>Копировать</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Скопировать номинал и цвета колец одной строкой</source>
        <translation>把标称值和色环颜色复制为一行文字</translation>
    </message>
    <message>
        <source>Подобрать цвета по номиналу…</source>
        <translation>按标称值查色环…</translation>
    </message>
    <message>
        <source>Ввести номинал и получить цвета колец</source>
        <translation>输入标称值，得出对应的色环颜色</translation>
    </message>
    <message>
        <source>Теория</source>
        <translation>说明</translation>
    </message>
    <message>
        <source>Показать или скрыть описание схемы</source>
        <translation>显示或隐藏色标方式的说明</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Закрыть программу</source>
        <translation>关闭程序</translation>
    </message>
    <message>
        <source>Следующая схема</source>
        <translation>下一种方式</translation>
    </message>
    <message>
        <source>Выбрать следующую схему маркировки</source>
        <translation>选择下一种色标方式</translation>
    </message>
    <message>
        <source>Предыдущая схема</source>
        <translation>上一种方式</translation>
    </message>
    <message>
        <source>Выбрать предыдущую схему маркировки</source>
        <translation>选择上一种色标方式</translation>
    </message>
    <message>
        <source>Номинал</source>
        <translation>标称值</translation>
    </message>
    <message>
        <source>Действия с расшифрованным номиналом</source>
        <translation>对读出的标称值进行操作</translation>
    </message>
    <message>
        <source>Полос:</source>
        <translation>环数：</translation>
    </message>
    <message>
        <source>Число полос на корпусе</source>
        <translation>元件上的色环数</translation>
    </message>
    <message>
        <source>Вариант:</source>
        <translation>方式：</translation>
    </message>
    <message>
        <source>Подпись списка схем маркировки</source>
        <translation>色标方式列表的标签</translation>
    </message>
    <message>
        <source>Значение цвета кольца</source>
        <translation>色环颜色的含义</translation>
    </message>
    <message>
        <source>Рисунок корпуса</source>
        <translation>元件外形图</translation>
    </message>
    <message>
        <source>Корпус компонента с кольцами выбранных цветов</source>
        <translation>元件外形，色环按所选颜色绘出</translation>
    </message>
    <message>
        <source>кол-во корпусов:</source>
        <translation>外形数：</translation>
    </message>
    <message>
        <source>Сколько вариантов корпуса есть у схемы</source>
        <translation>该色标方式共有几种元件外形</translation>
    </message>
    <message>
        <source>Число полос</source>
        <translation>色环数</translation>
    </message>
    <message>
        <source>Стрелки вверх и вниз меняют число полос</source>
        <translation>用上下箭头更改色环数</translation>
    </message>
    <message>
        <source> Получился номинал: </source>
        <translation> 读出的标称值 </translation>
    </message>
    <message>
        <source>Получился номинал</source>
        <translation>读出的标称值</translation>
    </message>
    <message>
        <source>Расшифровка маркировки</source>
        <translation>色标解读结果</translation>
    </message>
    <message>
        <source>Номинал с единицей и параметрами, расшифрованный по цветам колец</source>
        <translation>根据色环颜色读出的标称值，带单位和其他参数</translation>
    </message>
    <message>
        <source>Показать описание схемы вместо колец</source>
        <translation>显示色标方式的说明以代替色环</translation>
    </message>
    <message>
        <source>Описание выбранной схемы маркировки</source>
        <translation>所选色标方式的说明</translation>
    </message>
    <message>
        <source>Вариант маркировки</source>
        <translation>色标方式</translation>
    </message>
    <message>
        <source>Группа компонентов и схема маркировки</source>
        <translation>元件类别和色标方式</translation>
    </message>
    <message>
        <source>Кольцо 1</source>
        <translation>第1环</translation>
    </message>
    <message>
        <source>Цвет кольца</source>
        <translation>色环颜色</translation>
    </message>
    <message>
        <source>Кольцо 1, шаг</source>
        <translation>第1环调节箭头</translation>
    </message>
    <message>
        <source>Стрелки вверх и вниз выбирают цвет кольца</source>
        <translation>用上下箭头选择色环颜色</translation>
    </message>
    <message>
        <source>Кольцо 2</source>
        <translation>第2环</translation>
    </message>
    <message>
        <source>Кольцо 2, шаг</source>
        <translation>第2环调节箭头</translation>
    </message>
    <message>
        <source>Кольцо 3, шаг</source>
        <translation>第3环调节箭头</translation>
    </message>
    <message>
        <source>Кольцо 3</source>
        <translation>第3环</translation>
    </message>
    <message>
        <source>Кольцо 4, шаг</source>
        <translation>第4环调节箭头</translation>
    </message>
    <message>
        <source>Кольцо 4</source>
        <translation>第4环</translation>
    </message>
    <message>
        <source>Кольцо 5</source>
        <translation>第5环</translation>
    </message>
    <message>
        <source>Кольцо 5, шаг</source>
        <translation>第5环调节箭头</translation>
    </message>
    <message>
        <source>Кольцо 6</source>
        <translation>第6环</translation>
    </message>
    <message>
        <source>Кольцо 6, шаг</source>
        <translation>第6环调节箭头</translation>
    </message>
    <message>
        <source>Вариант корпуса</source>
        <translation>元件外形</translation>
    </message>
    <message>
        <source>Стрелки вверх и вниз выбирают корпус</source>
        <translation>用上下箭头选择元件外形</translation>
    </message>
    <message>
        <source>Цветовая маркировка компонентов</source>
        <translation>元器件色标</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <comment>a component group and one of its marking schemes</comment>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Цвет кольца «%1»</source>
        <translation>“%1”色环的颜色</translation>
    </message>
    <message>
        <source>%1 (стрелки)</source>
        <translation>%1调节箭头</translation>
    </message>
    <message>
        <source>Вариантов корпусов: </source>
        <translation>外形数：</translation>
    </message>
    <message>
        <source>Полос: </source>
        <translation>环数：</translation>
    </message>
    <message>
        <source>Корпус %1 из %2</source>
        <translation>外形 %1/%2</translation>
    </message>
    <message>
        <source>Кольцо %1</source>
        <translation>第%1环</translation>
    </message>
    <message>
        <source>%1: в этой схеме не используется</source>
        <translation>%1：此色标方式不使用</translation>
    </message>
    <message>
        <source>%1 — %2: не участвует при %3 полосах</source>
        <translation>%1 — %2：%3环时不使用</translation>
    </message>
    <message>
        <source>например 4k7 5% или 470R</source>
        <translation>例如 4k7 5% 或 470R</translation>
    </message>
    <message>
        <source>например 10u или 4,7 мкГн</source>
        <translation>例如 10u 或 4.7 µH</translation>
    </message>
    <message>
        <source>например 100n или 4,7 пФ</source>
        <translation>例如 100n 或 4.7 pF</translation>
    </message>
    <message>
        <source>Номинал для подбора цветов</source>
        <translation>用于查色环的标称值</translation>
    </message>
    <message>
        <source>Введите номинал: Enter подбирает цвета колец, Esc закрывает</source>
        <translation>输入标称值：按 Enter 设置色环颜色，按 Esc 关闭</translation>
    </message>
    <message>
        <source>Подсказка к номиналу: стандартный ряд, чтение с другого конца</source>
        <translation>标称值提示：所属 E 系列，或从另一端读出的结果</translation>
    </message>
    <message>
        <source>Прочитать с фото…</source>
        <translation>从照片读取…</translation>
    </message>
    <message>
        <source>Открыть фото резистора и прочитать цвета полос</source>
        <translation>打开电阻器照片并读出色环颜色</translation>
    </message>
    <message>
        <source>Вставить фото</source>
        <translation>粘贴照片</translation>
    </message>
    <message>
        <source>Прочитать цвета полос с картинки из буфера обмена</source>
        <translation>从剪贴板中的图片读出色环颜色</translation>
    </message>
    <message>
        <source>Фото (%1)</source>
        <translation>照片 (%1)</translation>
    </message>
    <message>
        <source>Все файлы (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>Фото резистора</source>
        <translation>电阻器照片</translation>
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
        <translation>标称值…</translation>
    </message>
    <message>
        <source>Фото…</source>
        <translation>照片…</translation>
    </message>
</context>
<context>
    <name>Theory</name>
    <message>
        <source>(&quot;Маркировка радиоэлектронных компонентов&quot;; М, &quot;Додэка&quot;, 1999.)</source>
        <translation>资料来源：《电子元器件的标志》（俄文），莫斯科：Dodeka 出版社，1999 年。</translation>
    </message>
    <message>
        <source>     Если кольцо допуска черное, то у конденсаторов емкостью меньше 10 пФ допуск равен ±2 пФ, а если коричневое, то ±0,1 пФ.</source>
        <translation>     容量小于 10 pF 的电容器，误差环为黑色表示误差 ±2 pF，为棕色表示 ±0.1 pF。</translation>
    </message>
    <message>
        <source>     Для постоянных конденсаторов на практике применяют несколько разных способов цветовой маркировки.</source>
        <translation>     固定电容器在实际中采用多种不同的色标方式。</translation>
    </message>
    <message>
        <source>     Пленочные конденсаторы маркируют пятью цветными полосами или точками.</source>
        <translation>     薄膜电容器用五道色环或五个色点标注。</translation>
    </message>
    <message>
        <source>     Первые три из них вместе задают номинальную емкость, четвертая - допуск, а пятая - номинальное рабочее напряжение.</source>
        <translation>     前三个合起来表示标称容量，第四个表示误差，第五个表示额定工作电压。</translation>
    </message>
    <message>
        <source>     По Публикации 62 IEC цветом кодируют номинальную индуктивность и допуск катушки; чаще всего для этого служат три или четыре кольца либо точки.</source>
        <translation>     按照 IEC 60062（原 IEC 第 62 号出版物），电感器的标称电感量和误差用颜色表示，通常为三个或四个色环或色点。</translation>
    </message>
    <message>
        <source>     Первые две метки дают номинальную индуктивность в микрогенри, третья является множителем, четвертая задает допуск. Если меток три, допуск принимается равным 20%. Кольцо первой цифры бывает шире остальных.</source>
        <translation>     前两个标记是标称电感量的两位有效数字（单位为微亨），第三个是倍率，第四个表示误差；只有三个标记时，误差按 ±20% 计。表示第一位数的色环可能比其余色环宽。</translation>
    </message>
    <message>
        <source>     Постоянные резисторы, маркированные по ГОСТ 175-72 и Публикации 62 IEC, несут 3, 4, 5 или 6 цветных колец.</source>
        <translation>     按 IEC 60062（原 IEC 第 62 号出版物）和 GOST 175-72 标注的固定电阻器有 3、4、5 或 6 道色环。</translation>
    </message>
    <message>
        <source>     Кольца сдвинуты к одному из выводов и читаются слева направо; на малогабаритных резисторах вместо этого первая полоса бывает примерно вдвое шире остальных.</source>
        <translation>     色环靠近一端引线排列，从左往右读；小型电阻器则可能改用另一种方式：第一道色环约为其余色环的两倍宽。</translation>
    </message>
    <message>
        <source>     Четыре кольца: две цифры номинала, множитель и допуск; пять колец: три цифры, множитель и допуск; шестое кольцо задает группу температурного коэффициента сопротивления.</source>
        <translation>     四环：两位有效数字、倍率和误差；五环：三位有效数字、倍率和误差；第六环表示电阻温度系数（TCR，俗称温漂）。</translation>
    </message>
    <message>
        <source>     Резисторы с допуском ±20% маркируют тремя кольцами: две цифры номинала в омах и множитель.</source>
        <translation>     误差为 ±20% 的电阻器只有三道色环：以欧姆为单位的两位有效数字和倍率。</translation>
    </message>
    <message>
        <source>     Номинальную мощность рассеяния оценивают по размерам резистора.</source>
        <translation>     额定功率可根据电阻器的尺寸估计。</translation>
    </message>
    <message>
        <source>     Фирма PANASONIC маркирует резисторы четырьмя или пятью кольцами: два кольца задают цифры номинала, одно задает множитель, а последнее указывает назначение резистора или, прочитанное вместе с четвертым кольцом, дает две цифры температурного коэффициента в единицах 100 ppm/°C.</source>
        <translation>     Panasonic 用四道或五道色环标注电阻器：两道表示有效数字，一道表示倍率，最后一道表示电阻器类型，或与第四道色环合读，给出温度系数的两位数字（单位为 100 ppm/°C）。</translation>
    </message>
    <message>
        <source>     Фирма PHILIPS маркирует постоянные резисторы 4, 5 или 6 цветными кольцами, которые обозначают номинал, допуск и ТКС, а цвет корпуса и расположение полос несут дополнительные сведения о резисторе.</source>
        <translation>     Philips 用 4、5 或 6 道色环标注固定电阻器，表示标称阻值、误差和温度系数（温漂）；电阻器本体的颜色和色环的位置还提供其他信息。</translation>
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
        <translation>这不是电阻值</translation>
    </message>
    <message>
        <source>Это не емкость</source>
        <translation>这不是电容量</translation>
    </message>
    <message>
        <source>Это не индуктивность</source>
        <translation>这不是电感量</translation>
    </message>
    <message>
        <source>Не понял значение</source>
        <translation>无法识别数值（例：4k7、100n、10u）</translation>
    </message>
    <message>
        <source>Схема не кодирует «%1»</source>
        <translation>此色标方式无法表示“%1”</translation>
    </message>
    <message>
        <source>Такое сочетание не кодируется</source>
        <translation>此组合无法用色标表示</translation>
    </message>
    <message>
        <source>Вне возможностей схемы</source>
        <translation>超出此色标方式的范围</translation>
    </message>
    <message>
        <source>Для этой схемы поиск по номиналу недоступен</source>
        <translation>此色标方式不支持按标称值查找</translation>
    </message>
    <message>
        <source>Номинал должен быть больше нуля</source>
        <translation>标称值必须大于零</translation>
    </message>
    <message>
        <source>Два разных значения: «%1» и «%2»</source>
        <translation>数值冲突：“%1”与“%2”</translation>
    </message>
    <message>
        <source>Точно не кодируется; ближайший %1 %2 (%3)</source>
        <translation>无精确对应；最接近：%1 %2 (%3)</translation>
    </message>
    <message>
        <source>Не понял: «%1»</source>
        <translation>无法识别：“%1”</translation>
    </message>
    <message>
        <source>Слишком длинная строка</source>
        <translation>文本过长</translation>
    </message>
    <message>
        <source>Введите значение</source>
        <translation>请输入数值</translation>
    </message>
    <message>
        <source>Слишком много данных</source>
        <translation>项目过多</translation>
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
        <translation>解读电阻器、电容器和电感器的色标。</translation>
    </message>
    <message>
        <source>Язык программы: %1.</source>
        <translation>界面语言：%1。</translation>
    </message>
    <message>
        <source>Лишний аргумент: %1</source>
        <translation>多余的参数：%1</translation>
    </message>
    <message>
        <source>Нет языка «%1»; есть: %2</source>
        <translation>不支持语言“%1”；可用语言：%2</translation>
    </message>
    <message>
        <source>Прочитать полосы компонента на фотографии (JPEG, PNG), не открывая окна, и напечатать: в первой строке цвета полос по-английски в порядке чтения, во второй результат, как его копирует Ctrl+C, в следующих результаты других возможных прочтений, от более вероятного к менее вероятному.</source>
        <translation>不打开窗口，读取照片（JPEG、PNG）中元件的色环并输出：第一行为按读取顺序排列的色环颜色（英文），第二行为 Ctrl+C 复制的结果，其后各行为其他可能读法的结果，按可能性从高到低排列。</translation>
    </message>
    <message>
        <source>Для --read-photo: где на фотографии лежит компонент, от вывода до вывода, в точках фотографии. Без этого компонент ищется по всей фотографии.</source>
        <translation>配合 --read-photo：元件在照片中的位置，从一端引脚到另一端引脚，以照片像素为单位。不指定时在整张照片中查找元件。</translation>
    </message>
    <message>
        <source>Код завершения с --read-photo: 0 — прочитано, 1 — компонент не найден, 2 — файл не читается или параметр неверен.</source>
        <translation>--read-photo 的退出状态：0 已读取，1 未找到元件，2 文件无法读取或选项有误。</translation>
    </message>
    <message>
        <source>--line задаётся только вместе с --read-photo</source>
        <translation>--line 只能与 --read-photo 一起使用</translation>
    </message>
    <message>
        <source>--line: нужны четыре числа X1,Y1,X2,Y2, концы компонента в точках фотографии, а не «%1»</source>
        <translation>--line：需要四个数 X1,Y1,X2,Y2，即元件两端在照片中的像素坐标，而不是“%1”</translation>
    </message>
    <message>
        <source>--line выходит за пределы фотографии (%1 × %2)</source>
        <translation>--line 超出照片范围（%1 × %2）</translation>
    </message>
    <message>
        <source>На фотографии не найден компонент</source>
        <translation>照片中未找到元件</translation>
    </message>
    <message>
        <source>Показать окно так, как оно устроено для телефона: в один столбец, с крупными элементами.</source>
        <translation>按手机的布局显示窗口：单列，控件较大。</translation>
    </message>
</context>
</TS>
