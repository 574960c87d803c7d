<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>Hint</name>
    <message>
        <source>С другого конца: %1 (%2)</source>
        <translation>From the other end: %1 (%2)</translation>
    </message>
    <message>
        <source>Нет в рядах E3–E192</source>
        <translation>Not an E-series value (E3–E192)</translation>
    </message>
    <message>
        <source>Ряд %1; нет в ряду %2</source>
        <translation>%1 value; not in %2</translation>
    </message>
    <message>
        <source>Ряд %1</source>
        <translation>%1 value</translation>
    </message>
</context>
<context>
    <name>Marking</name>
    <message>
        <source>Резистор</source>
        <translation>Resistor</translation>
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
        <translation>Capacitor</translation>
    </message>
    <message>
        <source>1 вариант</source>
        <translation>tantalum bead</translation>
    </message>
    <message>
        <source>2 вариант</source>
        <translation>ceramic, 3–6 bands</translation>
    </message>
    <message>
        <source>3 вариант</source>
        <translation>E12 value in one band</translation>
    </message>
    <message>
        <source>Пленочный (5 пол.)</source>
        <translation>film, 5 bands</translation>
    </message>
    <message>
        <source>Индуктивность</source>
        <translation>Inductor</translation>
    </message>
    <message>
        <source>Публикация 62 IEC</source>
        <translation>IEC 60062</translation>
    </message>
    <message>
        <source>Не определено</source>
        <translation>not set</translation>
    </message>
    <message>
        <source>Серебристый</source>
        <translation>Silver</translation>
    </message>
    <message>
        <source>Золотистый</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>Черный</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Коричневый</source>
        <translation>Brown</translation>
    </message>
    <message>
        <source>Красный</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Оранжевый</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Желтый</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Зеленый</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Голубой</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Фиолетовый</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Серый</source>
        <translation>Grey</translation>
    </message>
    <message>
        <source>Белый</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Розовый</source>
        <translation>Pink</translation>
    </message>
    <message>
        <source>1-я цифра</source>
        <translation>1st digit</translation>
    </message>
    <message>
        <source>2-я цифра</source>
        <translation>2nd digit</translation>
    </message>
    <message>
        <source>Множитель</source>
        <translation>Multiplier</translation>
    </message>
    <message>
        <source>мкФ</source>
        <translation>µF</translation>
    </message>
    <message>
        <source>Напряжение</source>
        <translation>Voltage</translation>
    </message>
    <message>
        <source>нФ</source>
        <translation>nF</translation>
    </message>
    <message>
        <source>3-я цифра</source>
        <translation>3rd digit</translation>
    </message>
    <message>
        <source>Допуск</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <source>ТКE</source>
        <translation>TC</translation>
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
        <translation>TC group: </translation>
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
        <source>1-я и 2-я цифры</source>
        <translation>1st and 2nd digits</translation>
    </message>
    <message>
        <source>пФ</source>
        <translation>pF</translation>
    </message>
    <message>
        <source>Допуск:  </source>
        <translation>Tolerance: </translation>
    </message>
    <message>
        <source>Комбинация трех колец</source>
        <translation>Value code (bands 1–3)</translation>
    </message>
    <message>
        <source>Недопустимая комбинация</source>
        <translation>Invalid combination</translation>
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
        <translation>TCR</translation>
    </message>
    <message>
        <source>Огнестойкий типа ANTI-PULSE</source>
        <translation>Flameproof anti-pulse</translation>
    </message>
    <message>
        <source>Высококач. ERDAS3 для звукотехники</source>
        <translation>Audio-grade ERDAS3</translation>
    </message>
    <message>
        <source>Резистор-предохранитель</source>
        <translation>Fusible resistor</translation>
    </message>
    <message>
        <source>Назначение</source>
        <translation>Type</translation>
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
        <source>Не хватает данных</source>
        <translation>Incomplete marking</translation>
    </message>
    <message>
        <source>%1  %2</source>
        <comment>two items of a result on one line</comment>
        <translation>%1 %2</translation>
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
        <source>-20..+50%</source>
        <translation>+50/−20%</translation>
    </message>
    <message>
        <source>-20..+80%</source>
        <translation>+80/−20%</translation>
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
        <translation>en</translation>
    </message>
</context>
<context>
    <name>Photo</name>
    <message>
        <source>Изображение повреждено или обрезано</source>
        <translation>The image is damaged or cut short</translation>
    </message>
    <message>
        <source>Изображение слишком большое: %1 × %2</source>
        <translation>The image is too large: %1 × %2</translation>
    </message>
    <message>
        <source>Файл не найден</source>
        <translation>File not found</translation>
    </message>
    <message>
        <source>Не удалось открыть файл</source>
        <translation>The file cannot be opened</translation>
    </message>
    <message>
        <source>Изображение слишком большое</source>
        <translation>The image is too large</translation>
    </message>
    <message>
        <source>Файл не является изображением</source>
        <translation>The file is not an image</translation>
    </message>
    <message>
        <source>Файл пуст</source>
        <translation>The file is empty</translation>
    </message>
    <message>
        <source>Изображения %1 здесь не читаются</source>
        <translation>%1 images cannot be read here</translation>
    </message>
    <message>
        <source>Нет изображения</source>
        <translation>No image</translation>
    </message>
    <message>
        <source>Компонент на фото не найден</source>
        <translation>No component found in the photo</translation>
    </message>
    <message>
        <source>На корпусе не найдено полос</source>
        <translation>No bands found on the body</translation>
    </message>
    <message>
        <source>Полосы на корпусе не складываются в маркировку</source>
        <translation>The bands on the body do not make a valid marking</translation>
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
        <translation>Reading from a Photo</translation>
    </message>
    <message>
        <source>Фото резистора с найденными полосами и варианты их прочтения</source>
        <translation>Photo of a resistor with the bands found and their possible readings</translation>
    </message>
    <message>
        <source>Фото</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>Что найдено на фото</source>
        <translation>What was found in the photo</translation>
    </message>
    <message>
        <source>Как указать корпус самому</source>
        <translation>How to point out the body yourself</translation>
    </message>
    <message>
        <source>Варианты прочтения</source>
        <translation>Possible readings</translation>
    </message>
    <message>
        <source>Самый вероятный первым; выбранный вариант показывается в главном окне</source>
        <translation>Most likely first; the selected one is shown in the main window</translation>
    </message>
    <message>
        <source>Открыть другое фото…</source>
        <translation>Open another photo…</translation>
    </message>
    <message>
        <source>Выбрать другое фото резистора</source>
        <translation>Choose another photo of a resistor</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Закрыть окно фото</source>
        <translation>Close the photo window</translation>
    </message>
    <message>
        <source>Это не фото</source>
        <translation>Not a photo</translation>
    </message>
    <message>
        <source>Полосы не найдены</source>
        <translation>No bands found</translation>
    </message>
    <message>
        <source>Проведите линию вдоль корпуса от вывода до вывода</source>
        <translation>Draw a line along the body from lead to lead</translation>
    </message>
    <message>
        <source>Найден корпус; полос: %1</source>
        <translation>Body found; bands: %1</translation>
    </message>
    <message>
        <source>Не тот корпус? Проведите линию вдоль него от вывода до вывода</source>
        <translation>Wrong body? Draw a line along the right one from lead to lead</translation>
    </message>
</context>
<context>
    <name>TVemto</name>
    <message>
        <source>Копировать</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Скопировать номинал и цвета колец одной строкой</source>
        <translation>Copy the value and the band colours as one line</translation>
    </message>
    <message>
        <source>Подобрать цвета по номиналу…</source>
        <translation>Find colours for a value…</translation>
    </message>
    <message>
        <source>Ввести номинал и получить цвета колец</source>
        <translation>Type a value and get the band colours</translation>
    </message>
    <message>
        <source>Теория</source>
        <translation>Theory</translation>
    </message>
    <message>
        <source>Показать или скрыть описание схемы</source>
        <translation>Show or hide the scheme description</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Закрыть программу</source>
        <translation>Close the program</translation>
    </message>
    <message>
        <source>Следующая схема</source>
        <translation>Next scheme</translation>
    </message>
    <message>
        <source>Выбрать следующую схему маркировки</source>
        <translation>Select the next marking scheme</translation>
    </message>
    <message>
        <source>Предыдущая схема</source>
        <translation>Previous scheme</translation>
    </message>
    <message>
        <source>Выбрать предыдущую схему маркировки</source>
        <translation>Select the previous marking scheme</translation>
    </message>
    <message>
        <source>Номинал</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Действия с расшифрованным номиналом</source>
        <translation>Actions for the decoded value</translation>
    </message>
    <message>
        <source>Полос:</source>
        <translation>Bands:</translation>
    </message>
    <message>
        <source>Число полос на корпусе</source>
        <translation>Number of bands on the body</translation>
    </message>
    <message>
        <source>Вариант:</source>
        <translation>Scheme:</translation>
    </message>
    <message>
        <source>Подпись списка схем маркировки</source>
        <translation>Label for the list of marking schemes</translation>
    </message>
    <message>
        <source>Значение цвета кольца</source>
        <translation>What the band colour means</translation>
    </message>
    <message>
        <source>Рисунок корпуса</source>
        <translation>Body style picture</translation>
    </message>
    <message>
        <source>Корпус компонента с кольцами выбранных цветов</source>
        <translation>The component&apos;s body with its bands in the chosen colours</translation>
    </message>
    <message>
        <source>кол-во корпусов:</source>
        <translation>Body styles:</translation>
    </message>
    <message>
        <source>Сколько вариантов корпуса есть у схемы</source>
        <translation>How many body styles the scheme has</translation>
    </message>
    <message>
        <source>Число полос</source>
        <translation>Number of bands</translation>
    </message>
    <message>
        <source>Стрелки вверх и вниз меняют число полос</source>
        <translation>Up and down arrows change the number of bands</translation>
    </message>
    <message>
        <source> Получился номинал: </source>
        <translation> Decoded value </translation>
    </message>
    <message>
        <source>Получился номинал</source>
        <translation>Decoded value</translation>
    </message>
    <message>
        <source>Расшифровка маркировки</source>
        <translation>Decoded marking</translation>
    </message>
    <message>
        <source>Номинал с единицей и параметрами, расшифрованный по цветам колец</source>
        <translation>The value with its unit and parameters, decoded from the band colours</translation>
    </message>
    <message>
        <source>Показать описание схемы вместо колец</source>
        <translation>Show the scheme description instead of the bands</translation>
    </message>
    <message>
        <source>Описание выбранной схемы маркировки</source>
        <translation>Description of the selected marking scheme</translation>
    </message>
    <message>
        <source>Вариант маркировки</source>
        <translation>Marking scheme</translation>
    </message>
    <message>
        <source>Группа компонентов и схема маркировки</source>
        <translation>Component group and marking scheme</translation>
    </message>
    <message>
        <source>Кольцо 1</source>
        <translation>Band 1</translation>
    </message>
    <message>
        <source>Цвет кольца</source>
        <translation>Band colour</translation>
    </message>
    <message>
        <source>Кольцо 1, шаг</source>
        <translation>Band 1 (arrows)</translation>
    </message>
    <message>
        <source>Стрелки вверх и вниз выбирают цвет кольца</source>
        <translation>Up and down arrows choose the band colour</translation>
    </message>
    <message>
        <source>Кольцо 2</source>
        <translation>Band 2</translation>
    </message>
    <message>
        <source>Кольцо 2, шаг</source>
        <translation>Band 2 (arrows)</translation>
    </message>
    <message>
        <source>Кольцо 3, шаг</source>
        <translation>Band 3 (arrows)</translation>
    </message>
    <message>
        <source>Кольцо 3</source>
        <translation>Band 3</translation>
    </message>
    <message>
        <source>Кольцо 4, шаг</source>
        <translation>Band 4 (arrows)</translation>
    </message>
    <message>
        <source>Кольцо 4</source>
        <translation>Band 4</translation>
    </message>
    <message>
        <source>Кольцо 5</source>
        <translation>Band 5</translation>
    </message>
    <message>
        <source>Кольцо 5, шаг</source>
        <translation>Band 5 (arrows)</translation>
    </message>
    <message>
        <source>Кольцо 6</source>
        <translation>Band 6</translation>
    </message>
    <message>
        <source>Кольцо 6, шаг</source>
        <translation>Band 6 (arrows)</translation>
    </message>
    <message>
        <source>Вариант корпуса</source>
        <translation>Body style</translation>
    </message>
    <message>
        <source>Стрелки вверх и вниз выбирают корпус</source>
        <translation>Up and down arrows choose the body style</translation>
    </message>
    <message>
        <source>Цветовая маркировка компонентов</source>
        <translation>Component Colour Codes</translation>
    </message>
    <message>
        <source>Цвет кольца «%1»</source>
        <translation>Colour of the “%1” band</translation>
    </message>
    <message>
        <source>%1 (стрелки)</source>
        <translation>%1 (arrows)</translation>
    </message>
    <message>
        <source>Вариантов корпусов: </source>
        <translation>Body styles: </translation>
    </message>
    <message>
        <source>Полос: </source>
        <translation>Bands: </translation>
    </message>
    <message>
        <source>Корпус %1 из %2</source>
        <translation>Body style %1 of %2</translation>
    </message>
    <message>
        <source>Кольцо %1</source>
        <translation>Band %1</translation>
    </message>
    <message>
        <source>%1: в этой схеме не используется</source>
        <translation>%1: not used in this scheme</translation>
    </message>
    <message>
        <source>%1 — %2: не участвует при %3 полосах</source>
        <translation>%1 — %2: not used with %3 bands</translation>
    </message>
    <message>
        <source>например 4k7 5% или 470R</source>
        <translation>e.g. 4k7 5% or 470R</translation>
    </message>
    <message>
        <source>например 10u или 4,7 мкГн</source>
        <translation>e.g. 10u or 4.7 µH</translation>
    </message>
    <message>
        <source>например 100n или 4,7 пФ</source>
        <translation>e.g. 100n or 4.7 pF</translation>
    </message>
    <message>
        <source>Номинал для подбора цветов</source>
        <translation>Value to find the colours for</translation>
    </message>
    <message>
        <source>Введите номинал: Enter подбирает цвета колец, Esc закрывает</source>
        <translation>Type a value: Enter sets the band colours, Esc closes</translation>
    </message>
    <message>
        <source>Подсказка к номиналу: стандартный ряд, чтение с другого конца</source>
        <translation>Note on the value: its E-series, or a reading from the other end</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <comment>a component group and one of its marking schemes</comment>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Прочитать с фото…</source>
        <translation>Read from a photo…</translation>
    </message>
    <message>
        <source>Открыть фото резистора и прочитать цвета полос</source>
        <translation>Open a photo of a resistor and read the band colours</translation>
    </message>
    <message>
        <source>Вставить фото</source>
        <translation>Paste a photo</translation>
    </message>
    <message>
        <source>Прочитать цвета полос с картинки из буфера обмена</source>
        <translation>Read the band colours from a picture on the clipboard</translation>
    </message>
    <message>
        <source>Фото (%1)</source>
        <translation>Photos (%1)</translation>
    </message>
    <message>
        <source>Все файлы (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Фото резистора</source>
        <translation>Photo of a Resistor</translation>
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
        <translation>Value…</translation>
    </message>
    <message>
        <source>Фото…</source>
        <translation>Photo…</translation>
    </message>
</context>
<context>
    <name>Theory</name>
    <message>
        <source>(&quot;Маркировка радиоэлектронных компонентов&quot;; М, &quot;Додэка&quot;, 1999.)</source>
        <translation>Source: “Marking of Electronic Components” (in Russian). Moscow: Dodeka, 1999.</translation>
    </message>
    <message>
        <source>     Если кольцо допуска черное, то у конденсаторов емкостью меньше 10 пФ допуск равен ±2 пФ, а если коричневое, то ±0,1 пФ.</source>
        <translation>     On capacitors below 10 pF a black tolerance band means ±2 pF and a brown one ±0.1 pF.</translation>
    </message>
    <message>
        <source>     Пленочные конденсаторы маркируют пятью цветными полосами или точками.</source>
        <translation>     Film capacitors are marked with five colour bands or dots.</translation>
    </message>
    <message>
        <source>     Первые три из них вместе задают номинальную емкость, четвертая - допуск, а пятая - номинальное рабочее напряжение.</source>
        <translation>     The first three together give the capacitance, the fourth the tolerance and the fifth the rated voltage.</translation>
    </message>
    <message>
        <source>     Для постоянных конденсаторов на практике применяют несколько разных способов цветовой маркировки.</source>
        <translation>     Fixed capacitors are colour-coded in several different ways in practice.</translation>
    </message>
    <message>
        <source>     По Публикации 62 IEC цветом кодируют номинальную индуктивность и допуск катушки; чаще всего для этого служат три или четыре кольца либо точки.</source>
        <translation>     Under IEC 60062 (formerly Publication 62) the inductance and tolerance of an inductor are colour-coded, usually with three or four bands or dots.</translation>
    </message>
    <message>
        <source>     Первые две метки дают номинальную индуктивность в микрогенри, третья является множителем, четвертая задает допуск. Если меток три, допуск принимается равным 20%. Кольцо первой цифры бывает шире остальных.</source>
        <translation>     The first two give the inductance in microhenries, the third is the multiplier and the fourth the tolerance; with only three, the tolerance is ±20%. The first-digit band may be wider than the others.</translation>
    </message>
    <message>
        <source>     Постоянные резисторы, маркированные по ГОСТ 175-72 и Публикации 62 IEC, несут 3, 4, 5 или 6 цветных колец.</source>
        <translation>     Fixed resistors marked to IEC 60062 (formerly Publication 62) and GOST 175-72 carry 3, 4, 5 or 6 colour bands.</translation>
    </message>
    <message>
        <source>     Кольца сдвинуты к одному из выводов и читаются слева направо; на малогабаритных резисторах вместо этого первая полоса бывает примерно вдвое шире остальных.</source>
        <translation>     The bands are grouped towards one lead and read from left to right; on small resistors the first band may instead be about twice as wide as the others.</translation>
    </message>
    <message>
        <source>     Четыре кольца: две цифры номинала, множитель и допуск; пять колец: три цифры, множитель и допуск; шестое кольцо задает группу температурного коэффициента сопротивления.</source>
        <translation>     Four bands: two digits of the value, the multiplier and the tolerance; five bands: three digits, the multiplier and the tolerance; a sixth band gives the temperature coefficient of resistance (TCR).</translation>
    </message>
    <message>
        <source>     Резисторы с допуском ±20% маркируют тремя кольцами: две цифры номинала в омах и множитель.</source>
        <translation>     Resistors with a tolerance of ±20% have three bands: two digits of the value in ohms and the multiplier.</translation>
    </message>
    <message>
        <source>     Номинальную мощность рассеяния оценивают по размерам резистора.</source>
        <translation>     The power rating is judged from the size of the resistor.</translation>
    </message>
    <message>
        <source>     Фирма PANASONIC маркирует резисторы четырьмя или пятью кольцами: два кольца задают цифры номинала, одно задает множитель, а последнее указывает назначение резистора или, прочитанное вместе с четвертым кольцом, дает две цифры температурного коэффициента в единицах 100 ppm/°C.</source>
        <translation>     Panasonic marks resistors with four or five bands: two give the digits of the value, one the multiplier, and the last shows the resistor type or, read together with the fourth band, gives two digits of the temperature coefficient in units of 100 ppm/°C.</translation>
    </message>
    <message>
        <source>     Фирма PHILIPS маркирует постоянные резисторы 4, 5 или 6 цветными кольцами, которые обозначают номинал, допуск и ТКС, а цвет корпуса и расположение полос несут дополнительные сведения о резисторе.</source>
        <translation>     Philips marks fixed resistors with 4, 5 or 6 colour bands giving the value, the tolerance and the TCR; the body colour and the position of the bands tell more about the resistor.</translation>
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
        <source>ppm/°C</source>
        <translation> ppm/°C</translation>
    </message>
    <message>
        <source>мкГн</source>
        <translation> µH</translation>
    </message>
</context>
<context>
    <name>ValueEntry</name>
    <message>
        <source>Это не сопротивление</source>
        <translation>Not a resistance</translation>
    </message>
    <message>
        <source>Это не емкость</source>
        <translation>Not a capacitance</translation>
    </message>
    <message>
        <source>Это не индуктивность</source>
        <translation>Not an inductance</translation>
    </message>
    <message>
        <source>Не понял значение</source>
        <translation>Value not recognised (e.g. 4k7, 100n, 10u)</translation>
    </message>
    <message>
        <source>Схема не кодирует «%1»</source>
        <translation>This scheme has no code for “%1”</translation>
    </message>
    <message>
        <source>Такое сочетание не кодируется</source>
        <translation>No code for this combination</translation>
    </message>
    <message>
        <source>Вне возможностей схемы</source>
        <translation>Out of range for this scheme</translation>
    </message>
    <message>
        <source>Для этой схемы поиск по номиналу недоступен</source>
        <translation>No value search for this scheme</translation>
    </message>
    <message>
        <source>Номинал должен быть больше нуля</source>
        <translation>The value must be greater than zero</translation>
    </message>
    <message>
        <source>Два разных значения: «%1» и «%2»</source>
        <translation>Conflicting values: “%1” and “%2”</translation>
    </message>
    <message>
        <source>Точно не кодируется; ближайший %1 %2 (%3)</source>
        <translation>No exact match; nearest: %1 %2 (%3)</translation>
    </message>
    <message>
        <source>Не понял: «%1»</source>
        <translation>Not recognised: “%1”</translation>
    </message>
    <message>
        <source>Слишком длинная строка</source>
        <translation>Text too long</translation>
    </message>
    <message>
        <source>Введите значение</source>
        <translation>Enter a value</translation>
    </message>
    <message>
        <source>Слишком много данных</source>
        <translation>Too many items</translation>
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
        <translation>Decodes the colour marking of resistors, capacitors and inductors.</translation>
    </message>
    <message>
        <source>Язык программы: %1.</source>
        <translation>Interface language: %1.</translation>
    </message>
    <message>
        <source>Лишний аргумент: %1</source>
        <translation>Unexpected argument: %1</translation>
    </message>
    <message>
        <source>Нет языка «%1»; есть: %2</source>
        <translation>No language “%1”; available: %2</translation>
    </message>
    <message>
        <source>Прочитать полосы компонента на фотографии (JPEG, PNG), не открывая окна, и напечатать: в первой строке цвета полос по-английски в порядке чтения, во второй результат, как его копирует Ctrl+C, в следующих результаты других возможных прочтений, от более вероятного к менее вероятному.</source>
        <translation>Read the bands of a component in a photo (JPEG, PNG) without opening the window, and print: on the first line the band colours in English in reading order, on the second the result as Ctrl+C copies it, on the following lines the results of other possible readings, most likely first.</translation>
    </message>
    <message>
        <source>Для --read-photo: где на фотографии лежит компонент, от вывода до вывода, в точках фотографии. Без этого компонент ищется по всей фотографии.</source>
        <translation>With --read-photo: where the component lies in the photo, from lead to lead, in the photo&apos;s pixels. Without it the component is looked for in the whole photo.</translation>
    </message>
    <message>
        <source>Код завершения с --read-photo: 0 — прочитано, 1 — компонент не найден, 2 — файл не читается или параметр неверен.</source>
        <translation>Exit status with --read-photo: 0 read, 1 no component found, 2 the file cannot be read or an option is wrong.</translation>
    </message>
    <message>
        <source>--line задаётся только вместе с --read-photo</source>
        <translation>--line is only given with --read-photo</translation>
    </message>
    <message>
        <source>--line: нужны четыре числа X1,Y1,X2,Y2, концы компонента в точках фотографии, а не «%1»</source>
        <translation>--line: four numbers X1,Y1,X2,Y2 are needed, the component&apos;s ends in the photo&apos;s pixels, not “%1”</translation>
    </message>
    <message>
        <source>--line выходит за пределы фотографии (%1 × %2)</source>
        <translation>--line lies outside the photo (%1 × %2)</translation>
    </message>
    <message>
        <source>На фотографии не найден компонент</source>
        <translation>No component found in the photo</translation>
    </message>
    <message>
        <source>Показать окно так, как оно устроено для телефона: в один столбец, с крупными элементами.</source>
        <translation>Show the window as it is arranged for a phone: in one column, with large controls.</translation>
    </message>
</context>
</TS>
