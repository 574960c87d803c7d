<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="ru">
<context>
    <name>Hint</name>
    <message>
        <source>С другого конца: %1 (%2)</source>
        <translation>Rückwärts gelesen: %1 (%2)</translation>
    </message>
    <message>
        <source>Нет в рядах E3–E192</source>
        <translation>In keiner E-Reihe (E3–E192)</translation>
    </message>
    <message>
        <source>Ряд %1; нет в ряду %2</source>
        <translation>Reihe %1; nicht in %2</translation>
    </message>
    <message>
        <source>Ряд %1</source>
        <translation>Reihe %1</translation>
    </message>
</context>
<context>
    <name>Marking</name>
    <message>
        <source>Резистор</source>
        <translation>Widerstand</translation>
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
        <translation>Kondensator</translation>
    </message>
    <message>
        <source>1 вариант</source>
        <translation>Tantalperle</translation>
    </message>
    <message>
        <source>2 вариант</source>
        <translation>Keramik, 3–6 Ringe</translation>
    </message>
    <message>
        <source>3 вариант</source>
        <translation>E12-Wert in einem Ring</translation>
    </message>
    <message>
        <source>Пленочный (5 пол.)</source>
        <translation>Folie, 5 Ringe</translation>
    </message>
    <message>
        <source>Индуктивность</source>
        <translation>Spule</translation>
    </message>
    <message>
        <source>Публикация 62 IEC</source>
        <translation>IEC 60062</translation>
    </message>
    <message>
        <source>Не определено</source>
        <translation>nicht gewählt</translation>
    </message>
    <message>
        <source>%1  %2</source>
        <comment>two items of a result on one line</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Серебристый</source>
        <translation>Silber</translation>
    </message>
    <message>
        <source>Золотистый</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>Черный</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Коричневый</source>
        <translation>Braun</translation>
    </message>
    <message>
        <source>Красный</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Оранжевый</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Желтый</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Зеленый</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Голубой</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Фиолетовый</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>Серый</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Белый</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Розовый</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>1-я цифра</source>
        <translation>1. Ziffer</translation>
    </message>
    <message>
        <source>2-я цифра</source>
        <translation>2. Ziffer</translation>
    </message>
    <message>
        <source>Множитель</source>
        <translation>Multiplikator</translation>
    </message>
    <message>
        <source>Напряжение</source>
        <translation>Spannung</translation>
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
        <translation>3. Ziffer</translation>
    </message>
    <message>
        <source>Допуск</source>
        <translation>Toleranz</translation>
    </message>
    <message>
        <source>ТКE</source>
        <translation>TK</translation>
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
        <translation>TK-Gruppe: </translation>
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
        <translation>+50/−20 %</translation>
    </message>
    <message>
        <source>-20..+80%</source>
        <translation>+80/−20 %</translation>
    </message>
    <message>
        <source>1-я и 2-я цифры</source>
        <translation>1. und 2. Ziffer</translation>
    </message>
    <message>
        <source>Допуск:  </source>
        <translation>Toleranz: </translation>
    </message>
    <message>
        <source>пФ</source>
        <translation>pF</translation>
    </message>
    <message>
        <source>Комбинация трех колец</source>
        <translation>Wertcode (Ringe 1–3)</translation>
    </message>
    <message>
        <source>Недопустимая комбинация</source>
        <translation>Ungültige Kombination</translation>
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
        <translation>TK</translation>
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
        <translation>Flammfest, ANTI-PULSE</translation>
    </message>
    <message>
        <source>Высококач. ERDAS3 для звукотехники</source>
        <translation>ERDAS3 für Audiotechnik</translation>
    </message>
    <message>
        <source>Резистор-предохранитель</source>
        <translation>Sicherungswiderstand</translation>
    </message>
    <message>
        <source>Назначение</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Не хватает данных</source>
        <translation>Farben fehlen</translation>
    </message>
    <message>
        <source>±20%</source>
        <translation>±20 %</translation>
    </message>
    <message>
        <source>±1%</source>
        <translation>±1 %</translation>
    </message>
    <message>
        <source>±2%</source>
        <translation>±2 %</translation>
    </message>
    <message>
        <source>±5%</source>
        <translation>±5 %</translation>
    </message>
    <message>
        <source>±10%</source>
        <translation>±10 %</translation>
    </message>
    <message>
        <source>ru</source>
        <comment>the two-letter code of the language these texts are in</comment>
        <translation>de</translation>
    </message>
</context>
<context>
    <name>Photo</name>
    <message>
        <source>Изображение повреждено или обрезано</source>
        <translation>Das Bild ist beschädigt oder unvollständig</translation>
    </message>
    <message>
        <source>Изображение слишком большое: %1 × %2</source>
        <translation>Das Bild ist zu groß: %1 × %2</translation>
    </message>
    <message>
        <source>Файл не найден</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Не удалось открыть файл</source>
        <translation>Die Datei lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>Изображение слишком большое</source>
        <translation>Das Bild ist zu groß</translation>
    </message>
    <message>
        <source>Файл не является изображением</source>
        <translation>Die Datei ist kein Bild</translation>
    </message>
    <message>
        <source>Файл пуст</source>
        <translation>Die Datei ist leer</translation>
    </message>
    <message>
        <source>Изображения %1 здесь не читаются</source>
        <translation>%1-Bilder können hier nicht gelesen werden</translation>
    </message>
    <message>
        <source>Нет изображения</source>
        <translation>Kein Bild</translation>
    </message>
    <message>
        <source>Компонент на фото не найден</source>
        <translation>Kein Bauteil auf dem Foto gefunden</translation>
    </message>
    <message>
        <source>На корпусе не найдено полос</source>
        <translation>Keine Ringe auf dem Bauteil gefunden</translation>
    </message>
    <message>
        <source>Полосы на корпусе не складываются в маркировку</source>
        <translation>Die Ringe auf dem Bauteil ergeben keinen gültigen Farbcode</translation>
    </message>
</context>
<context>
    <name>TPhotoView</name>
    <message>
        <source>%1%</source>
        <comment>how sure the reading is, in percent</comment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Чтение с фото</source>
        <translation>Vom Foto lesen</translation>
    </message>
    <message>
        <source>Фото резистора с найденными полосами и варианты их прочтения</source>
        <translation>Foto des Widerstands mit den gefundenen Ringen und ihren möglichen Lesarten</translation>
    </message>
    <message>
        <source>Фото</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Что найдено на фото</source>
        <translation>Was auf dem Foto gefunden wurde</translation>
    </message>
    <message>
        <source>Как указать корпус самому</source>
        <translation>Wie man das Bauteil selbst angibt</translation>
    </message>
    <message>
        <source>Варианты прочтения</source>
        <translation>Mögliche Lesarten</translation>
    </message>
    <message>
        <source>Самый вероятный первым; выбранный вариант показывается в главном окне</source>
        <translation>Die wahrscheinlichste zuerst; die gewählte Lesart erscheint im Hauptfenster</translation>
    </message>
    <message>
        <source>Открыть другое фото…</source>
        <translation>Anderes Foto öffnen…</translation>
    </message>
    <message>
        <source>Выбрать другое фото резистора</source>
        <translation>Ein anderes Foto eines Widerstands wählen</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Закрыть окно фото</source>
        <translation>Fotofenster schließen</translation>
    </message>
    <message>
        <source>Это не фото</source>
        <translation>Kein Foto</translation>
    </message>
    <message>
        <source>Полосы не найдены</source>
        <translation>Keine Ringe gefunden</translation>
    </message>
    <message>
        <source>Проведите линию вдоль корпуса от вывода до вывода</source>
        <translation>Eine Linie am Bauteil entlang von Anschluss zu Anschluss ziehen</translation>
    </message>
    <message>
        <source>Найден корпус; полос: %1</source>
        <translation>Bauteil gefunden; Ringe: %1</translation>
    </message>
    <message>
        <source>Не тот корпус? Проведите линию вдоль него от вывода до вывода</source>
        <translation>Falsches Bauteil? Eine Linie am richtigen entlang von Anschluss zu Anschluss ziehen</translation>
    </message>
</context>
<context>
    <name>TVemto</name>
    <message>
        <source>Копировать</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Скопировать номинал и цвета колец одной строкой</source>
        <translation>Wert und Ringfarben in einer Zeile kopieren</translation>
    </message>
    <message>
        <source>Подобрать цвета по номиналу…</source>
        <translation>Farben zu einem Wert finden…</translation>
    </message>
    <message>
        <source>Ввести номинал и получить цвета колец</source>
        <translation>Wert eingeben und die passenden Ringfarben erhalten</translation>
    </message>
    <message>
        <source>Теория</source>
        <translation>Theorie</translation>
    </message>
    <message>
        <source>Показать или скрыть описание схемы</source>
        <translation>Beschreibung des Schemas ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Закрыть программу</source>
        <translation>Programm beenden</translation>
    </message>
    <message>
        <source>Следующая схема</source>
        <translation>Nächstes Schema</translation>
    </message>
    <message>
        <source>Выбрать следующую схему маркировки</source>
        <translation>Nächstes Farbcode-Schema wählen</translation>
    </message>
    <message>
        <source>Предыдущая схема</source>
        <translation>Vorheriges Schema</translation>
    </message>
    <message>
        <source>Выбрать предыдущую схему маркировки</source>
        <translation>Vorheriges Farbcode-Schema wählen</translation>
    </message>
    <message>
        <source>Номинал</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Действия с расшифрованным номиналом</source>
        <translation>Aktionen für den ermittelten Wert</translation>
    </message>
    <message>
        <source>Полос:</source>
        <translation>Ringe:</translation>
    </message>
    <message>
        <source>Число полос на корпусе</source>
        <translation>Anzahl der Ringe auf dem Bauteil</translation>
    </message>
    <message>
        <source>Вариант:</source>
        <translation>Schema:</translation>
    </message>
    <message>
        <source>Подпись списка схем маркировки</source>
        <translation>Beschriftung der Schema-Liste</translation>
    </message>
    <message>
        <source>Значение цвета кольца</source>
        <translation>Bedeutung der Ringfarbe</translation>
    </message>
    <message>
        <source>Рисунок корпуса</source>
        <translation>Bild der Bauform</translation>
    </message>
    <message>
        <source>Корпус компонента с кольцами выбранных цветов</source>
        <translation>Das Bauteil mit seinen Ringen in den gewählten Farben</translation>
    </message>
    <message>
        <source>кол-во корпусов:</source>
        <translation>Bauformen:</translation>
    </message>
    <message>
        <source>Сколько вариантов корпуса есть у схемы</source>
        <translation>Wie viele Bauformen das Schema hat</translation>
    </message>
    <message>
        <source>Число полос</source>
        <translation>Anzahl der Ringe</translation>
    </message>
    <message>
        <source>Стрелки вверх и вниз меняют число полос</source>
        <translation>Anzahl der Ringe mit den Pfeiltasten nach oben und unten ändern</translation>
    </message>
    <message>
        <source> Получился номинал: </source>
        <translation> Ermittelter Wert </translation>
    </message>
    <message>
        <source>Получился номинал</source>
        <translation>Ermittelter Wert</translation>
    </message>
    <message>
        <source>Расшифровка маркировки</source>
        <translation>Entschlüsselter Farbcode</translation>
    </message>
    <message>
        <source>Номинал с единицей и параметрами, расшифрованный по цветам колец</source>
        <translation>Der aus den Ringfarben ermittelte Wert mit Einheit und weiteren Angaben</translation>
    </message>
    <message>
        <source>Показать описание схемы вместо колец</source>
        <translation>Beschreibung des Schemas statt der Ringe anzeigen</translation>
    </message>
    <message>
        <source>Описание выбранной схемы маркировки</source>
        <translation>Beschreibung des gewählten Farbcode-Schemas</translation>
    </message>
    <message>
        <source>Вариант маркировки</source>
        <translation>Farbcode-Schema</translation>
    </message>
    <message>
        <source>Группа компонентов и схема маркировки</source>
        <translation>Bauteilgruppe und Farbcode-Schema</translation>
    </message>
    <message>
        <source>Кольцо 1</source>
        <translation>Ring 1</translation>
    </message>
    <message>
        <source>Цвет кольца</source>
        <translation>Ringfarbe</translation>
    </message>
    <message>
        <source>Кольцо 1, шаг</source>
        <translation>Ring 1 (Pfeile)</translation>
    </message>
    <message>
        <source>Стрелки вверх и вниз выбирают цвет кольца</source>
        <translation>Ringfarbe mit den Pfeiltasten nach oben und unten wählen</translation>
    </message>
    <message>
        <source>Кольцо 2</source>
        <translation>Ring 2</translation>
    </message>
    <message>
        <source>Кольцо 2, шаг</source>
        <translation>Ring 2 (Pfeile)</translation>
    </message>
    <message>
        <source>Кольцо 3, шаг</source>
        <translation>Ring 3 (Pfeile)</translation>
    </message>
    <message>
        <source>Кольцо 3</source>
        <translation>Ring 3</translation>
    </message>
    <message>
        <source>Кольцо 4, шаг</source>
        <translation>Ring 4 (Pfeile)</translation>
    </message>
    <message>
        <source>Кольцо 4</source>
        <translation>Ring 4</translation>
    </message>
    <message>
        <source>Кольцо 5</source>
        <translation>Ring 5</translation>
    </message>
    <message>
        <source>Кольцо 5, шаг</source>
        <translation>Ring 5 (Pfeile)</translation>
    </message>
    <message>
        <source>Кольцо 6</source>
        <translation>Ring 6</translation>
    </message>
    <message>
        <source>Кольцо 6, шаг</source>
        <translation>Ring 6 (Pfeile)</translation>
    </message>
    <message>
        <source>Вариант корпуса</source>
        <translation>Bauform</translation>
    </message>
    <message>
        <source>Стрелки вверх и вниз выбирают корпус</source>
        <translation>Bauform mit den Pfeiltasten nach oben und unten wählen</translation>
    </message>
    <message>
        <source>Цветовая маркировка компонентов</source>
        <translation>Bauteil-Farbcodes</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <comment>a component group and one of its marking schemes</comment>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Цвет кольца «%1»</source>
        <translation>Farbe des Rings „%1“</translation>
    </message>
    <message>
        <source>%1 (стрелки)</source>
        <translation>%1 (Pfeile)</translation>
    </message>
    <message>
        <source>Вариантов корпусов: </source>
        <translation>Bauformen: </translation>
    </message>
    <message>
        <source>Полос: </source>
        <translation>Ringe: </translation>
    </message>
    <message>
        <source>Корпус %1 из %2</source>
        <translation>Bauform %1 von %2</translation>
    </message>
    <message>
        <source>Кольцо %1</source>
        <translation>Ring %1</translation>
    </message>
    <message>
        <source>%1: в этой схеме не используется</source>
        <translation>%1: in diesem Schema nicht verwendet</translation>
    </message>
    <message>
        <source>%1 — %2: не участвует при %3 полосах</source>
        <translation>%1 — %2: bei %3 Ringen nicht verwendet</translation>
    </message>
    <message>
        <source>например 4k7 5% или 470R</source>
        <translation>z. B. 4k7 5% oder 470R</translation>
    </message>
    <message>
        <source>например 10u или 4,7 мкГн</source>
        <translation>z. B. 10u oder 4,7 µH</translation>
    </message>
    <message>
        <source>например 100n или 4,7 пФ</source>
        <translation>z. B. 100n oder 4,7 pF</translation>
    </message>
    <message>
        <source>Номинал для подбора цветов</source>
        <translation>Wert für die Farbsuche</translation>
    </message>
    <message>
        <source>Введите номинал: Enter подбирает цвета колец, Esc закрывает</source>
        <translation>Wert eingeben: Enter setzt die Ringfarben, Esc schließt</translation>
    </message>
    <message>
        <source>Подсказка к номиналу: стандартный ряд, чтение с другого конца</source>
        <translation>Hinweis zum Wert: seine E-Reihe oder der rückwärts gelesene Wert</translation>
    </message>
    <message>
        <source>Прочитать с фото…</source>
        <translation>Vom Foto lesen…</translation>
    </message>
    <message>
        <source>Открыть фото резистора и прочитать цвета полос</source>
        <translation>Foto eines Widerstands öffnen und die Ringfarben lesen</translation>
    </message>
    <message>
        <source>Вставить фото</source>
        <translation>Foto einfügen</translation>
    </message>
    <message>
        <source>Прочитать цвета полос с картинки из буфера обмена</source>
        <translation>Ringfarben aus einem Bild in der Zwischenablage lesen</translation>
    </message>
    <message>
        <source>Фото (%1)</source>
        <translation>Fotos (%1)</translation>
    </message>
    <message>
        <source>Все файлы (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Фото резистора</source>
        <translation>Foto eines Widerstands</translation>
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
        <translation>Wert…</translation>
    </message>
    <message>
        <source>Фото…</source>
        <translation>Foto…</translation>
    </message>
</context>
<context>
    <name>Theory</name>
    <message>
        <source>(&quot;Маркировка радиоэлектронных компонентов&quot;; М, &quot;Додэка&quot;, 1999.)</source>
        <translation>Quelle: „Kennzeichnung elektronischer Bauelemente“ (auf Russisch). Moskau: Dodeka, 1999.</translation>
    </message>
    <message>
        <source>     Если кольцо допуска черное, то у конденсаторов емкостью меньше 10 пФ допуск равен ±2 пФ, а если коричневое, то ±0,1 пФ.</source>
        <translation>     Bei Kondensatoren unter 10 pF bedeutet ein schwarzer Toleranzring ±2 pF und ein brauner ±0,1 pF.</translation>
    </message>
    <message>
        <source>     Для постоянных конденсаторов на практике применяют несколько разных способов цветовой маркировки.</source>
        <translation>     Für Festkondensatoren sind in der Praxis mehrere verschiedene Farbcodes üblich.</translation>
    </message>
    <message>
        <source>     Пленочные конденсаторы маркируют пятью цветными полосами или точками.</source>
        <translation>     Folienkondensatoren werden mit fünf Farbringen oder Farbpunkten gekennzeichnet.</translation>
    </message>
    <message>
        <source>     Первые три из них вместе задают номинальную емкость, четвертая - допуск, а пятая - номинальное рабочее напряжение.</source>
        <translation>     Die ersten drei ergeben zusammen die Nennkapazität, der vierte die Toleranz und der fünfte die Nennspannung.</translation>
    </message>
    <message>
        <source>     По Публикации 62 IEC цветом кодируют номинальную индуктивность и допуск катушки; чаще всего для этого служат три или четыре кольца либо точки.</source>
        <translation>     Nach IEC 60062 (früher Publikation 62) werden Induktivität und Toleranz einer Spule farbig gekennzeichnet, meist mit drei oder vier Ringen oder Punkten.</translation>
    </message>
    <message>
        <source>     Первые две метки дают номинальную индуктивность в микрогенри, третья является множителем, четвертая задает допуск. Если меток три, допуск принимается равным 20%. Кольцо первой цифры бывает шире остальных.</source>
        <translation>     Die ersten beiden Markierungen geben die Ziffern der Induktivität in Mikrohenry an, die dritte ist der Multiplikator und die vierte die Toleranz; bei nur drei Markierungen beträgt die Toleranz ±20 %. Der Ring für die erste Ziffer ist mitunter breiter als die übrigen.</translation>
    </message>
    <message>
        <source>     Постоянные резисторы, маркированные по ГОСТ 175-72 и Публикации 62 IEC, несут 3, 4, 5 или 6 цветных колец.</source>
        <translation>     Festwiderstände mit Kennzeichnung nach IEC 60062 (früher Publikation 62) und GOST 175-72 tragen 3, 4, 5 oder 6 Farbringe.</translation>
    </message>
    <message>
        <source>     Кольца сдвинуты к одному из выводов и читаются слева направо; на малогабаритных резисторах вместо этого первая полоса бывает примерно вдвое шире остальных.</source>
        <translation>     Die Ringe sind zu einem der Anschlussdrähte hin verschoben und werden von links nach rechts gelesen; bei kleinen Widerständen kann stattdessen der erste Ring etwa doppelt so breit sein wie die übrigen.</translation>
    </message>
    <message>
        <source>     Четыре кольца: две цифры номинала, множитель и допуск; пять колец: три цифры, множитель и допуск; шестое кольцо задает группу температурного коэффициента сопротивления.</source>
        <translation>     Vier Ringe: zwei Ziffern des Wertes, Multiplikator und Toleranz; fünf Ringe: drei Ziffern, Multiplikator und Toleranz; ein sechster Ring gibt den Temperaturkoeffizienten (TK) an.</translation>
    </message>
    <message>
        <source>     Резисторы с допуском ±20% маркируют тремя кольцами: две цифры номинала в омах и множитель.</source>
        <translation>     Widerstände mit ±20 % Toleranz tragen nur drei Ringe: zwei Ziffern des Wertes in Ohm und den Multiplikator.</translation>
    </message>
    <message>
        <source>     Номинальную мощность рассеяния оценивают по размерам резистора.</source>
        <translation>     Die Nennbelastbarkeit lässt sich an der Baugröße des Widerstands abschätzen.</translation>
    </message>
    <message>
        <source>     Фирма PANASONIC маркирует резисторы четырьмя или пятью кольцами: два кольца задают цифры номинала, одно задает множитель, а последнее указывает назначение резистора или, прочитанное вместе с четвертым кольцом, дает две цифры температурного коэффициента в единицах 100 ppm/°C.</source>
        <translation>     Panasonic kennzeichnet Widerstände mit vier oder fünf Ringen: zwei geben die Ziffern des Wertes an, einer den Multiplikator, und der letzte zeigt den Typ des Widerstands oder ergibt, zusammen mit dem vierten Ring gelesen, zwei Ziffern des Temperaturkoeffizienten in Einheiten von 100 ppm/K.</translation>
    </message>
    <message>
        <source>     Фирма PHILIPS маркирует постоянные резисторы 4, 5 или 6 цветными кольцами, которые обозначают номинал, допуск и ТКС, а цвет корпуса и расположение полос несут дополнительные сведения о резисторе.</source>
        <translation>     Philips kennzeichnet Festwiderstände mit 4, 5 oder 6 Farbringen für Wert, Toleranz und TK; die Grundfarbe des Widerstandskörpers und die Lage der Ringe verraten mehr über den Widerstand.</translation>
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
        <translation> %</translation>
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
        <translation> ppm/K</translation>
    </message>
</context>
<context>
    <name>ValueEntry</name>
    <message>
        <source>Это не сопротивление</source>
        <translation>Kein Widerstandswert</translation>
    </message>
    <message>
        <source>Это не емкость</source>
        <translation>Kein Kapazitätswert</translation>
    </message>
    <message>
        <source>Это не индуктивность</source>
        <translation>Kein Induktivitätswert</translation>
    </message>
    <message>
        <source>Не понял значение</source>
        <translation>Wert nicht erkannt (z. B. 4k7, 100n, 10u)</translation>
    </message>
    <message>
        <source>Схема не кодирует «%1»</source>
        <translation>Dieses Schema kennt „%1“ nicht</translation>
    </message>
    <message>
        <source>Такое сочетание не кодируется</source>
        <translation>Kombination nicht codierbar</translation>
    </message>
    <message>
        <source>Вне возможностей схемы</source>
        <translation>Außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>Для этой схемы поиск по номиналу недоступен</source>
        <translation>Keine Wertsuche für dieses Schema</translation>
    </message>
    <message>
        <source>Номинал должен быть больше нуля</source>
        <translation>Der Wert muss größer als null sein</translation>
    </message>
    <message>
        <source>Два разных значения: «%1» и «%2»</source>
        <translation>Widerspruch: „%1“ und „%2“</translation>
    </message>
    <message>
        <source>Точно не кодируется; ближайший %1 %2 (%3)</source>
        <translation>Nicht exakt codierbar; nächster Wert: %1 %2 (%3)</translation>
    </message>
    <message>
        <source>Не понял: «%1»</source>
        <translation>Nicht erkannt: „%1“</translation>
    </message>
    <message>
        <source>Слишком длинная строка</source>
        <translation>Text zu lang</translation>
    </message>
    <message>
        <source>Введите значение</source>
        <translation>Wert eingeben</translation>
    </message>
    <message>
        <source>Слишком много данных</source>
        <translation>Zu viele Angaben</translation>
    </message>
    <message>
        <source>%1 %</source>
        <comment>a difference in per cent</comment>
        <translation>%1 %</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Расшифровка цветовой маркировки резисторов, конденсаторов и индуктивностей.</source>
        <translation>Entschlüsselt die Farbcodes von Widerständen, Kondensatoren und Spulen.</translation>
    </message>
    <message>
        <source>Язык программы: %1.</source>
        <translation>Sprache der Oberfläche: %1.</translation>
    </message>
    <message>
        <source>Лишний аргумент: %1</source>
        <translation>Unerwartetes Argument: %1</translation>
    </message>
    <message>
        <source>Нет языка «%1»; есть: %2</source>
        <translation>Sprache „%1“ nicht vorhanden; verfügbar: %2</translation>
    </message>
    <message>
        <source>Прочитать полосы компонента на фотографии (JPEG, PNG), не открывая окна, и напечатать: в первой строке цвета полос по-английски в порядке чтения, во второй результат, как его копирует Ctrl+C, в следующих результаты других возможных прочтений, от более вероятного к менее вероятному.</source>
        <translation>Die Ringe eines Bauteils auf einem Foto (JPEG, PNG) lesen, ohne das Fenster zu öffnen, und ausgeben: in der ersten Zeile die Farben der Ringe auf Englisch in Leserichtung, in der zweiten das Ergebnis, wie Strg+C es kopiert, in den folgenden die Ergebnisse weiterer möglicher Lesarten, die wahrscheinlichste zuerst.</translation>
    </message>
    <message>
        <source>Для --read-photo: где на фотографии лежит компонент, от вывода до вывода, в точках фотографии. Без этого компонент ищется по всей фотографии.</source>
        <translation>Mit --read-photo: wo das Bauteil auf dem Foto liegt, von Anschlussdraht zu Anschlussdraht, in Pixeln des Fotos. Ohne diese Angabe wird das ganze Foto nach dem Bauteil abgesucht.</translation>
    </message>
    <message>
        <source>Код завершения с --read-photo: 0 — прочитано, 1 — компонент не найден, 2 — файл не читается или параметр неверен.</source>
        <translation>Exit-Status mit --read-photo: 0 gelesen, 1 kein Bauteil gefunden, 2 Datei nicht lesbar oder Option ungültig.</translation>
    </message>
    <message>
        <source>--line задаётся только вместе с --read-photo</source>
        <translation>--line gibt es nur zusammen mit --read-photo</translation>
    </message>
    <message>
        <source>--line: нужны четыре числа X1,Y1,X2,Y2, концы компонента в точках фотографии, а не «%1»</source>
        <translation>--line: vier Zahlen X1,Y1,X2,Y2 erwartet, die Enden des Bauteils in Pixeln des Fotos, nicht „%1“</translation>
    </message>
    <message>
        <source>--line выходит за пределы фотографии (%1 × %2)</source>
        <translation>--line liegt außerhalb des Fotos (%1 × %2)</translation>
    </message>
    <message>
        <source>На фотографии не найден компонент</source>
        <translation>Kein Bauteil auf dem Foto gefunden</translation>
    </message>
    <message>
        <source>Показать окно так, как оно устроено для телефона: в один столбец, с крупными элементами.</source>
        <translation>Das Fenster so zeigen, wie es für ein Telefon angeordnet ist: in einer Spalte, mit großen Bedienelementen.</translation>
    </message>
</context>
</TS>
