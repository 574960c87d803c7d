<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="ru">
<context>
    <name>Hint</name>
    <message>
        <source>С другого конца: %1 (%2)</source>
        <translation>З іншого кінця: %1 (%2)</translation>
    </message>
    <message>
        <source>Нет в рядах E3–E192</source>
        <translation>Поза рядами E3–E192</translation>
    </message>
    <message>
        <source>Ряд %1; нет в ряду %2</source>
        <translation>Ряд %1; не з ряду %2</translation>
    </message>
    <message>
        <source>Ряд %1</source>
        <translation>Ряд %1</translation>
    </message>
</context>
<context>
    <name>Marking</name>
    <message>
        <source>Резистор</source>
        <translation>Резистор</translation>
    </message>
    <message>
        <source>ГОСТ175-72 и Публикация 62 IEC</source>
        <translation>IEC 60062 / ГОСТ 175-72</translation>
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
        <translation>Конденсатор</translation>
    </message>
    <message>
        <source>1 вариант</source>
        <translation>танталовий</translation>
    </message>
    <message>
        <source>2 вариант</source>
        <translation>керамічний, 3–6 смуг</translation>
    </message>
    <message>
        <source>3 вариант</source>
        <translation>E12 однією смугою</translation>
    </message>
    <message>
        <source>Пленочный (5 пол.)</source>
        <translation>плівковий, 5 смуг</translation>
    </message>
    <message>
        <source>Индуктивность</source>
        <translation>Індуктивність</translation>
    </message>
    <message>
        <source>Публикация 62 IEC</source>
        <translation>IEC 60062</translation>
    </message>
    <message>
        <source>Не определено</source>
        <translation>Не задано</translation>
    </message>
    <message>
        <source>%1  %2</source>
        <comment>two items of a result on one line</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Серебристый</source>
        <translation>Срібний</translation>
    </message>
    <message>
        <source>Золотистый</source>
        <translation>Золотий</translation>
    </message>
    <message>
        <source>Черный</source>
        <translation>Чорний</translation>
    </message>
    <message>
        <source>Коричневый</source>
        <translation>Коричневий</translation>
    </message>
    <message>
        <source>Красный</source>
        <translation>Червоний</translation>
    </message>
    <message>
        <source>Оранжевый</source>
        <translation>Помаранчевий</translation>
    </message>
    <message>
        <source>Желтый</source>
        <translation>Жовтий</translation>
    </message>
    <message>
        <source>Зеленый</source>
        <translation>Зелений</translation>
    </message>
    <message>
        <source>Голубой</source>
        <translation>Синій</translation>
    </message>
    <message>
        <source>Фиолетовый</source>
        <translation>Фіолетовий</translation>
    </message>
    <message>
        <source>Серый</source>
        <translation>Сірий</translation>
    </message>
    <message>
        <source>Белый</source>
        <translation>Білий</translation>
    </message>
    <message>
        <source>Розовый</source>
        <translation>Рожевий</translation>
    </message>
    <message>
        <source>1-я цифра</source>
        <translation>1-ша цифра</translation>
    </message>
    <message>
        <source>2-я цифра</source>
        <translation>2-га цифра</translation>
    </message>
    <message>
        <source>Множитель</source>
        <translation>Множник</translation>
    </message>
    <message>
        <source>Напряжение</source>
        <translation>Напруга</translation>
    </message>
    <message>
        <source>мкФ</source>
        <translation>мкФ</translation>
    </message>
    <message>
        <source>нФ</source>
        <translation>нФ</translation>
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
        <translation>3-тя цифра</translation>
    </message>
    <message>
        <source>Допуск</source>
        <translation>Допуск</translation>
    </message>
    <message>
        <source>ТКE</source>
        <translation>ТКЄ</translation>
    </message>
    <message>
        <source>±2пФ</source>
        <translation>±2 пФ</translation>
    </message>
    <message>
        <source>±0.1пФ</source>
        <translation>±0.1 пФ</translation>
    </message>
    <message>
        <source>Группа ТКЕ:  </source>
        <translation>Група ТКЄ: </translation>
    </message>
    <message>
        <source>0.25пФ</source>
        <translation>±0.25 пФ</translation>
    </message>
    <message>
        <source>0.5пФ</source>
        <translation>±0.5 пФ</translation>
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
        <translation>Цифри 1 і 2</translation>
    </message>
    <message>
        <source>Допуск:  </source>
        <translation>Допуск: </translation>
    </message>
    <message>
        <source>пФ</source>
        <translation>пФ</translation>
    </message>
    <message>
        <source>Комбинация трех колец</source>
        <translation>Код трьох кілець</translation>
    </message>
    <message>
        <source>Недопустимая комбинация</source>
        <translation>Неприпустима комбінація</translation>
    </message>
    <message>
        <source>мкГн</source>
        <translation>мкГн</translation>
    </message>
    <message>
        <source>мГн</source>
        <translation>мГн</translation>
    </message>
    <message>
        <source>ТКС</source>
        <translation>ТКО</translation>
    </message>
    <message>
        <source>Om</source>
        <translation>Ом</translation>
    </message>
    <message>
        <source>кOm</source>
        <translation>кОм</translation>
    </message>
    <message>
        <source>МOm</source>
        <translation>МОм</translation>
    </message>
    <message>
        <source>ГOm</source>
        <translation>ГОм</translation>
    </message>
    <message>
        <source>Огнестойкий типа ANTI-PULSE</source>
        <translation>Вогнестійкий типу ANTI-PULSE</translation>
    </message>
    <message>
        <source>Высококач. ERDAS3 для звукотехники</source>
        <translation>Високоякісний ERDAS3 для аудіо</translation>
    </message>
    <message>
        <source>Резистор-предохранитель</source>
        <translation>Резистор-запобіжник</translation>
    </message>
    <message>
        <source>Назначение</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Не хватает данных</source>
        <translation>Бракує даних</translation>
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
        <translation>uk</translation>
    </message>
</context>
<context>
    <name>Photo</name>
    <message>
        <source>Изображение повреждено или обрезано</source>
        <translation>Зображення пошкоджене або обрізане</translation>
    </message>
    <message>
        <source>Изображение слишком большое: %1 × %2</source>
        <translation>Зображення завелике: %1 × %2</translation>
    </message>
    <message>
        <source>Файл не найден</source>
        <translation>Файл не знайдено</translation>
    </message>
    <message>
        <source>Не удалось открыть файл</source>
        <translation>Не вдалося відкрити файл</translation>
    </message>
    <message>
        <source>Изображение слишком большое</source>
        <translation>Зображення завелике</translation>
    </message>
    <message>
        <source>Файл не является изображением</source>
        <translation>Файл не є зображенням</translation>
    </message>
    <message>
        <source>Файл пуст</source>
        <translation>Файл порожній</translation>
    </message>
    <message>
        <source>Изображения %1 здесь не читаются</source>
        <translation>Зображення %1 тут не читаються</translation>
    </message>
    <message>
        <source>Нет изображения</source>
        <translation>Немає зображення</translation>
    </message>
    <message>
        <source>Компонент на фото не найден</source>
        <translation>Компонент на фото не знайдено</translation>
    </message>
    <message>
        <source>На корпусе не найдено полос</source>
        <translation>На корпусі не знайдено смуг</translation>
    </message>
    <message>
        <source>Полосы на корпусе не складываются в маркировку</source>
        <translation>Смуги на корпусі не складаються в маркування</translation>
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
        <translation>Читання з фото</translation>
    </message>
    <message>
        <source>Фото резистора с найденными полосами и варианты их прочтения</source>
        <translation>Фото резистора зі знайденими смугами та варіанти їх прочитання</translation>
    </message>
    <message>
        <source>Фото</source>
        <translation>Фото</translation>
    </message>
    <message>
        <source>Что найдено на фото</source>
        <translation>Що знайдено на фото</translation>
    </message>
    <message>
        <source>Как указать корпус самому</source>
        <translation>Як самому вказати корпус</translation>
    </message>
    <message>
        <source>Варианты прочтения</source>
        <translation>Варіанти прочитання</translation>
    </message>
    <message>
        <source>Самый вероятный первым; выбранный вариант показывается в главном окне</source>
        <translation>Найімовірніший першим; вибраний варіант показано в головному вікні</translation>
    </message>
    <message>
        <source>Открыть другое фото…</source>
        <translation>Відкрити інше фото…</translation>
    </message>
    <message>
        <source>Выбрать другое фото резистора</source>
        <translation>Вибрати інше фото резистора</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Закрыть окно фото</source>
        <translation>Закрити вікно фото</translation>
    </message>
    <message>
        <source>Это не фото</source>
        <translation>Це не фото</translation>
    </message>
    <message>
        <source>Полосы не найдены</source>
        <translation>Смуг не знайдено</translation>
    </message>
    <message>
        <source>Проведите линию вдоль корпуса от вывода до вывода</source>
        <translation>Проведіть лінію вздовж корпусу від виводу до виводу</translation>
    </message>
    <message>
        <source>Найден корпус; полос: %1</source>
        <translation>Знайдено корпус; смуг: %1</translation>
    </message>
    <message>
        <source>Не тот корпус? Проведите линию вдоль него от вывода до вывода</source>
        <translation>Не той корпус? Проведіть лінію вздовж потрібного від виводу до виводу</translation>
    </message>
</context>
<context>
    <name>TVemto</name>
    <message>
        <source>Копировать</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Скопировать номинал и цвета колец одной строкой</source>
        <translation>Скопіювати номінал і кольори кілець одним рядком</translation>
    </message>
    <message>
        <source>Подобрать цвета по номиналу…</source>
        <translation>Підібрати кольори за номіналом…</translation>
    </message>
    <message>
        <source>Ввести номинал и получить цвета колец</source>
        <translation>Ввести номінал і отримати кольори кілець</translation>
    </message>
    <message>
        <source>Теория</source>
        <translation>Теорія</translation>
    </message>
    <message>
        <source>Показать или скрыть описание схемы</source>
        <translation>Показати або сховати опис схеми</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Закрыть программу</source>
        <translation>Закрити програму</translation>
    </message>
    <message>
        <source>Следующая схема</source>
        <translation>Наступна схема</translation>
    </message>
    <message>
        <source>Выбрать следующую схему маркировки</source>
        <translation>Вибрати наступну схему маркування</translation>
    </message>
    <message>
        <source>Предыдущая схема</source>
        <translation>Попередня схема</translation>
    </message>
    <message>
        <source>Выбрать предыдущую схему маркировки</source>
        <translation>Вибрати попередню схему маркування</translation>
    </message>
    <message>
        <source>Номинал</source>
        <translation>Номінал</translation>
    </message>
    <message>
        <source>Действия с расшифрованным номиналом</source>
        <translation>Дії з розшифрованим номіналом</translation>
    </message>
    <message>
        <source>Полос:</source>
        <translation>Смуг:</translation>
    </message>
    <message>
        <source>Число полос на корпусе</source>
        <translation>Кількість смуг на корпусі</translation>
    </message>
    <message>
        <source>Вариант:</source>
        <translation>Схема:</translation>
    </message>
    <message>
        <source>Подпись списка схем маркировки</source>
        <translation>Підпис до списку схем маркування</translation>
    </message>
    <message>
        <source>Значение цвета кольца</source>
        <translation>Значення кольору кільця</translation>
    </message>
    <message>
        <source>Рисунок корпуса</source>
        <translation>Зображення корпусу</translation>
    </message>
    <message>
        <source>Корпус компонента с кольцами выбранных цветов</source>
        <translation>Корпус компонента з кільцями вибраних кольорів</translation>
    </message>
    <message>
        <source>кол-во корпусов:</source>
        <translation>к-сть корпусів:</translation>
    </message>
    <message>
        <source>Сколько вариантов корпуса есть у схемы</source>
        <translation>Скільки варіантів корпусу має схема</translation>
    </message>
    <message>
        <source>Число полос</source>
        <translation>Кількість смуг</translation>
    </message>
    <message>
        <source>Стрелки вверх и вниз меняют число полос</source>
        <translation>Змініть кількість смуг стрілками вгору і вниз</translation>
    </message>
    <message>
        <source> Получился номинал: </source>
        <translation> Отриманий номінал: </translation>
    </message>
    <message>
        <source>Получился номинал</source>
        <translation>Отриманий номінал</translation>
    </message>
    <message>
        <source>Расшифровка маркировки</source>
        <translation>Розшифрування маркування</translation>
    </message>
    <message>
        <source>Номинал с единицей и параметрами, расшифрованный по цветам колец</source>
        <translation>Номінал з одиницею та параметрами, розшифрований за кольорами кілець</translation>
    </message>
    <message>
        <source>Показать описание схемы вместо колец</source>
        <translation>Показати опис схеми замість кілець</translation>
    </message>
    <message>
        <source>Описание выбранной схемы маркировки</source>
        <translation>Опис вибраної схеми маркування</translation>
    </message>
    <message>
        <source>Вариант маркировки</source>
        <translation>Схема маркування</translation>
    </message>
    <message>
        <source>Группа компонентов и схема маркировки</source>
        <translation>Група компонентів і схема маркування</translation>
    </message>
    <message>
        <source>Кольцо 1</source>
        <translation>Кільце 1</translation>
    </message>
    <message>
        <source>Цвет кольца</source>
        <translation>Колір кільця</translation>
    </message>
    <message>
        <source>Кольцо 1, шаг</source>
        <translation>Кільце 1 (стрілки)</translation>
    </message>
    <message>
        <source>Стрелки вверх и вниз выбирают цвет кольца</source>
        <translation>Виберіть колір кільця стрілками вгору і вниз</translation>
    </message>
    <message>
        <source>Кольцо 2</source>
        <translation>Кільце 2</translation>
    </message>
    <message>
        <source>Кольцо 2, шаг</source>
        <translation>Кільце 2 (стрілки)</translation>
    </message>
    <message>
        <source>Кольцо 3, шаг</source>
        <translation>Кільце 3 (стрілки)</translation>
    </message>
    <message>
        <source>Кольцо 3</source>
        <translation>Кільце 3</translation>
    </message>
    <message>
        <source>Кольцо 4, шаг</source>
        <translation>Кільце 4 (стрілки)</translation>
    </message>
    <message>
        <source>Кольцо 4</source>
        <translation>Кільце 4</translation>
    </message>
    <message>
        <source>Кольцо 5</source>
        <translation>Кільце 5</translation>
    </message>
    <message>
        <source>Кольцо 5, шаг</source>
        <translation>Кільце 5 (стрілки)</translation>
    </message>
    <message>
        <source>Кольцо 6</source>
        <translation>Кільце 6</translation>
    </message>
    <message>
        <source>Кольцо 6, шаг</source>
        <translation>Кільце 6 (стрілки)</translation>
    </message>
    <message>
        <source>Вариант корпуса</source>
        <translation>Варіант корпусу</translation>
    </message>
    <message>
        <source>Стрелки вверх и вниз выбирают корпус</source>
        <translation>Виберіть корпус стрілками вгору і вниз</translation>
    </message>
    <message>
        <source>Цветовая маркировка компонентов</source>
        <translation>Кольорове маркування компонентів</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <comment>a component group and one of its marking schemes</comment>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Цвет кольца «%1»</source>
        <translation>Колір кільця «%1»</translation>
    </message>
    <message>
        <source>%1 (стрелки)</source>
        <translation>%1 (стрілки)</translation>
    </message>
    <message>
        <source>Вариантов корпусов: </source>
        <translation>Варіантів корпусу: </translation>
    </message>
    <message>
        <source>Полос: </source>
        <translation>Смуг: </translation>
    </message>
    <message>
        <source>Корпус %1 из %2</source>
        <translation>Корпус %1 з %2</translation>
    </message>
    <message>
        <source>Кольцо %1</source>
        <translation>Кільце %1</translation>
    </message>
    <message>
        <source>%1: в этой схеме не используется</source>
        <translation>%1: у цій схемі не використовується</translation>
    </message>
    <message>
        <source>%1 — %2: не участвует при %3 полосах</source>
        <translation>%1 — %2: не використовується з %3 смугами</translation>
    </message>
    <message>
        <source>например 4k7 5% или 470R</source>
        <translation>напр. 4k7 5% або 470R</translation>
    </message>
    <message>
        <source>например 10u или 4,7 мкГн</source>
        <translation>напр. 10u або 4,7 мкГн</translation>
    </message>
    <message>
        <source>например 100n или 4,7 пФ</source>
        <translation>напр. 100n або 4,7 пФ</translation>
    </message>
    <message>
        <source>Номинал для подбора цветов</source>
        <translation>Номінал для підбору кольорів</translation>
    </message>
    <message>
        <source>Введите номинал: Enter подбирает цвета колец, Esc закрывает</source>
        <translation>Введіть номінал: Enter підбирає кольори кілець, Esc закриває</translation>
    </message>
    <message>
        <source>Подсказка к номиналу: стандартный ряд, чтение с другого конца</source>
        <translation>Підказка до номіналу: стандартний ряд, читання з іншого кінця</translation>
    </message>
    <message>
        <source>Прочитать с фото…</source>
        <translation>Прочитати з фото…</translation>
    </message>
    <message>
        <source>Открыть фото резистора и прочитать цвета полос</source>
        <translation>Відкрити фото резистора і прочитати кольори смуг</translation>
    </message>
    <message>
        <source>Вставить фото</source>
        <translation>Вставити фото</translation>
    </message>
    <message>
        <source>Прочитать цвета полос с картинки из буфера обмена</source>
        <translation>Прочитати кольори смуг із зображення в буфері обміну</translation>
    </message>
    <message>
        <source>Фото (%1)</source>
        <translation>Фото (%1)</translation>
    </message>
    <message>
        <source>Все файлы (*)</source>
        <translation>Усі файли (*)</translation>
    </message>
    <message>
        <source>Фото резистора</source>
        <translation>Фото резистора</translation>
    </message>
    <message>
        <source>%1:</source>
        <comment>a band&apos;s caption above its meaning</comment>
        <translation>%1:</translation>
    </message>
    <message>
        <source>%1 — %2: %3</source>
        <comment>a band&apos;s tip: the band, its caption, its meaning</comment>
        <translation>%1 — %2: %3</translation>
    </message>
    <message>
        <source>Номинал…</source>
        <translation>Номінал…</translation>
    </message>
    <message>
        <source>Фото…</source>
        <translation>Фото…</translation>
    </message>
</context>
<context>
    <name>Theory</name>
    <message>
        <source>(&quot;Маркировка радиоэлектронных компонентов&quot;; М, &quot;Додэка&quot;, 1999.)</source>
        <translation>Джерело: «Маркування радіоелектронних компонентів» (російською мовою). Москва: Додека, 1999.</translation>
    </message>
    <message>
        <source>     Если кольцо допуска черное, то у конденсаторов емкостью меньше 10 пФ допуск равен ±2 пФ, а если коричневое, то ±0,1 пФ.</source>
        <translation>     Якщо кільце допуску чорне, то в конденсаторів ємністю менше ніж 10 пФ допуск дорівнює ±2 пФ, а якщо коричневе — ±0,1 пФ.</translation>
    </message>
    <message>
        <source>     Для постоянных конденсаторов на практике применяют несколько разных способов цветовой маркировки.</source>
        <translation>     Для конденсаторів постійної ємності на практиці застосовують кілька різних способів кольорового маркування.</translation>
    </message>
    <message>
        <source>     Пленочные конденсаторы маркируют пятью цветными полосами или точками.</source>
        <translation>     Плівкові конденсатори маркують п’ятьма кольоровими смугами або точками.</translation>
    </message>
    <message>
        <source>     Первые три из них вместе задают номинальную емкость, четвертая - допуск, а пятая - номинальное рабочее напряжение.</source>
        <translation>     Перші три з них разом задають номінальну ємність, четверта — допуск, а п’ята — номінальну робочу напругу.</translation>
    </message>
    <message>
        <source>     По Публикации 62 IEC цветом кодируют номинальную индуктивность и допуск катушки; чаще всего для этого служат три или четыре кольца либо точки.</source>
        <translation>     За IEC 60062 (раніше Публікація 62) кольором кодують номінальну індуктивність і допуск котушки; найчастіше для цього слугують три або чотири кільця чи точки.</translation>
    </message>
    <message>
        <source>     Первые две метки дают номинальную индуктивность в микрогенри, третья является множителем, четвертая задает допуск. Если меток три, допуск принимается равным 20%. Кольцо первой цифры бывает шире остальных.</source>
        <translation>     Перші дві мітки — цифри номінальної індуктивності в мікрогенрі, третя — множник, четверта — допуск. Якщо міток три, допуск вважають рівним ±20%. Кільце першої цифри буває ширшим за інші.</translation>
    </message>
    <message>
        <source>     Постоянные резисторы, маркированные по ГОСТ 175-72 и Публикации 62 IEC, несут 3, 4, 5 или 6 цветных колец.</source>
        <translation>     Постійні резистори, марковані за IEC 60062 (раніше Публікація 62) і ГОСТ 175-72, мають 3, 4, 5 або 6 кольорових кілець.</translation>
    </message>
    <message>
        <source>     Кольца сдвинуты к одному из выводов и читаются слева направо; на малогабаритных резисторах вместо этого первая полоса бывает примерно вдвое шире остальных.</source>
        <translation>     Кільця зсунуті до одного з виводів, і їх читають зліва направо; на малогабаритних резисторах натомість перша смуга буває приблизно вдвічі ширша за інші.</translation>
    </message>
    <message>
        <source>     Четыре кольца: две цифры номинала, множитель и допуск; пять колец: три цифры, множитель и допуск; шестое кольцо задает группу температурного коэффициента сопротивления.</source>
        <translation>     Чотири кільця: дві цифри номіналу, множник і допуск; п’ять кілець: три цифри, множник і допуск; шосте кільце задає групу температурного коефіцієнта опору (ТКО).</translation>
    </message>
    <message>
        <source>     Резисторы с допуском ±20% маркируют тремя кольцами: две цифры номинала в омах и множитель.</source>
        <translation>     Резистори з допуском ±20% маркують трьома кільцями: дві цифри номіналу в омах і множник.</translation>
    </message>
    <message>
        <source>     Номинальную мощность рассеяния оценивают по размерам резистора.</source>
        <translation>     Номінальну потужність розсіювання оцінюють за розмірами резистора.</translation>
    </message>
    <message>
        <source>     Фирма PANASONIC маркирует резисторы четырьмя или пятью кольцами: два кольца задают цифры номинала, одно задает множитель, а последнее указывает назначение резистора или, прочитанное вместе с четвертым кольцом, дает две цифры температурного коэффициента в единицах 100 ppm/°C.</source>
        <translation>     Фірма Panasonic маркує резистори чотирма або п’ятьма кільцями: два кільця задають цифри номіналу, одне — множник, а останнє вказує тип резистора або, прочитане разом із четвертим кільцем, дає дві цифри температурного коефіцієнта в одиницях 100 ppm/°C.</translation>
    </message>
    <message>
        <source>     Фирма PHILIPS маркирует постоянные резисторы 4, 5 или 6 цветными кольцами, которые обозначают номинал, допуск и ТКС, а цвет корпуса и расположение полос несут дополнительные сведения о резисторе.</source>
        <translation>     Фірма Philips маркує постійні резистори 4, 5 або 6 кольоровими кільцями, що позначають номінал, допуск і ТКО, а колір корпусу й розташування смуг несуть додаткові відомості про резистор.</translation>
    </message>
</context>
<context>
    <name>Unit</name>
    <message>
        <source>мкФ</source>
        <translation> мкФ</translation>
    </message>
    <message>
        <source>В</source>
        <translation> В</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>пФ</source>
        <translation> пФ</translation>
    </message>
    <message>
        <source>мкГн</source>
        <translation> мкГн</translation>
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
        <translation>Це не опір</translation>
    </message>
    <message>
        <source>Это не емкость</source>
        <translation>Це не ємність</translation>
    </message>
    <message>
        <source>Это не индуктивность</source>
        <translation>Це не індуктивність</translation>
    </message>
    <message>
        <source>Не понял значение</source>
        <translation>Значення не розпізнано (напр. 4k7, 100n, 10u)</translation>
    </message>
    <message>
        <source>Схема не кодирует «%1»</source>
        <translation>Схема не кодує «%1»</translation>
    </message>
    <message>
        <source>Такое сочетание не кодируется</source>
        <translation>Таке поєднання не кодується</translation>
    </message>
    <message>
        <source>Вне возможностей схемы</source>
        <translation>Поза можливостями схеми</translation>
    </message>
    <message>
        <source>Для этой схемы поиск по номиналу недоступен</source>
        <translation>Ця схема не підтримує пошук за номіналом</translation>
    </message>
    <message>
        <source>Номинал должен быть больше нуля</source>
        <translation>Номінал має бути більшим за нуль</translation>
    </message>
    <message>
        <source>Два разных значения: «%1» и «%2»</source>
        <translation>Два різні значення: «%1» і «%2»</translation>
    </message>
    <message>
        <source>Точно не кодируется; ближайший %1 %2 (%3)</source>
        <translation>Точно не кодується; найближчий: %1 %2 (%3)</translation>
    </message>
    <message>
        <source>Не понял: «%1»</source>
        <translation>Не розпізнано: «%1»</translation>
    </message>
    <message>
        <source>Слишком длинная строка</source>
        <translation>Задовгий рядок</translation>
    </message>
    <message>
        <source>Введите значение</source>
        <translation>Введіть значення</translation>
    </message>
    <message>
        <source>Слишком много данных</source>
        <translation>Забагато даних</translation>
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
        <translation>Розшифрування кольорового маркування резисторів, конденсаторів і котушок індуктивності.</translation>
    </message>
    <message>
        <source>Язык программы: %1.</source>
        <translation>Мова інтерфейсу: %1.</translation>
    </message>
    <message>
        <source>Лишний аргумент: %1</source>
        <translation>Зайвий аргумент: %1</translation>
    </message>
    <message>
        <source>Нет языка «%1»; есть: %2</source>
        <translation>Немає мови «%1»; доступні: %2</translation>
    </message>
    <message>
        <source>Прочитать полосы компонента на фотографии (JPEG, PNG), не открывая окна, и напечатать: в первой строке цвета полос по-английски в порядке чтения, во второй результат, как его копирует Ctrl+C, в следующих результаты других возможных прочтений, от более вероятного к менее вероятному.</source>
        <translation>Прочитати смуги компонента на фотографії (JPEG, PNG), не відкриваючи вікна, і надрукувати: у першому рядку кольори смуг англійською в порядку читання, у другому результат, як його копіює Ctrl+C, у наступних результати інших можливих прочитань, від імовірнішого до менш імовірного.</translation>
    </message>
    <message>
        <source>Для --read-photo: где на фотографии лежит компонент, от вывода до вывода, в точках фотографии. Без этого компонент ищется по всей фотографии.</source>
        <translation>Для --read-photo: де на фотографії лежить компонент, від виводу до виводу, у пікселях фотографії. Без цього компонент шукається на всій фотографії.</translation>
    </message>
    <message>
        <source>Код завершения с --read-photo: 0 — прочитано, 1 — компонент не найден, 2 — файл не читается или параметр неверен.</source>
        <translation>Код завершення з --read-photo: 0 — прочитано, 1 — компонент не знайдено, 2 — файл не читається або параметр неправильний.</translation>
    </message>
    <message>
        <source>--line задаётся только вместе с --read-photo</source>
        <translation>--line задається лише разом із --read-photo</translation>
    </message>
    <message>
        <source>--line: нужны четыре числа X1,Y1,X2,Y2, концы компонента в точках фотографии, а не «%1»</source>
        <translation>--line: потрібні чотири числа X1,Y1,X2,Y2, кінці компонента в пікселях фотографії, а не «%1»</translation>
    </message>
    <message>
        <source>--line выходит за пределы фотографии (%1 × %2)</source>
        <translation>--line виходить за межі фотографії (%1 × %2)</translation>
    </message>
    <message>
        <source>На фотографии не найден компонент</source>
        <translation>На фотографії не знайдено компонента</translation>
    </message>
    <message>
        <source>Показать окно так, как оно устроено для телефона: в один столбец, с крупными элементами.</source>
        <translation>Показати вікно так, як воно влаштоване для телефона: в один стовпець, з великими елементами.</translation>
    </message>
</context>
</TS>
