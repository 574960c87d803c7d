<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="ru">
<context>
    <name>Hint</name>
    <message>
        <source>С другого конца: %1 (%2)</source>
        <translation>Od drugiej strony: %1 (%2)</translation>
    </message>
    <message>
        <source>Нет в рядах E3–E192</source>
        <translation>Poza szeregami E3–E192</translation>
    </message>
    <message>
        <source>Ряд %1; нет в ряду %2</source>
        <translation>Szereg %1; poza %2</translation>
    </message>
    <message>
        <source>Ряд %1</source>
        <translation>Szereg %1</translation>
    </message>
</context>
<context>
    <name>Marking</name>
    <message>
        <source>Резистор</source>
        <translation>Rezystor</translation>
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
        <translation>tantalowy kroplowy</translation>
    </message>
    <message>
        <source>2 вариант</source>
        <translation>ceramiczny, 3–6 pasków</translation>
    </message>
    <message>
        <source>3 вариант</source>
        <translation>E12 w jednym pasku</translation>
    </message>
    <message>
        <source>Пленочный (5 пол.)</source>
        <translation>foliowy, 5 pasków</translation>
    </message>
    <message>
        <source>Индуктивность</source>
        <translation>Cewka</translation>
    </message>
    <message>
        <source>Публикация 62 IEC</source>
        <translation>IEC 60062</translation>
    </message>
    <message>
        <source>Не определено</source>
        <translation>nie wybrano</translation>
    </message>
    <message>
        <source>%1  %2</source>
        <comment>two items of a result on one line</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Серебристый</source>
        <translation>Srebrny</translation>
    </message>
    <message>
        <source>Золотистый</source>
        <translation>Złoty</translation>
    </message>
    <message>
        <source>Черный</source>
        <translation>Czarny</translation>
    </message>
    <message>
        <source>Коричневый</source>
        <translation>Brązowy</translation>
    </message>
    <message>
        <source>Красный</source>
        <translation>Czerwony</translation>
    </message>
    <message>
        <source>Оранжевый</source>
        <translation>Pomarańczowy</translation>
    </message>
    <message>
        <source>Желтый</source>
        <translation>Żółty</translation>
    </message>
    <message>
        <source>Зеленый</source>
        <translation>Zielony</translation>
    </message>
    <message>
        <source>Голубой</source>
        <translation>Niebieski</translation>
    </message>
    <message>
        <source>Фиолетовый</source>
        <translation>Fioletowy</translation>
    </message>
    <message>
        <source>Серый</source>
        <translation>Szary</translation>
    </message>
    <message>
        <source>Белый</source>
        <translation>Biały</translation>
    </message>
    <message>
        <source>Розовый</source>
        <translation>Różowy</translation>
    </message>
    <message>
        <source>1-я цифра</source>
        <translation>1. cyfra</translation>
    </message>
    <message>
        <source>2-я цифра</source>
        <translation>2. cyfra</translation>
    </message>
    <message>
        <source>Множитель</source>
        <translation>Mnożnik</translation>
    </message>
    <message>
        <source>Напряжение</source>
        <translation>Napięcie</translation>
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
        <translation>3. cyfra</translation>
    </message>
    <message>
        <source>Допуск</source>
        <translation>Tolerancja</translation>
    </message>
    <message>
        <source>ТКE</source>
        <translation>TWP</translation>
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
        <translation>Grupa TWP: </translation>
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
        <translation>1. i 2. cyfra</translation>
    </message>
    <message>
        <source>Допуск:  </source>
        <translation>Tolerancja: </translation>
    </message>
    <message>
        <source>пФ</source>
        <translation>pF</translation>
    </message>
    <message>
        <source>Комбинация трех колец</source>
        <translation>Nominał (paski 1–3)</translation>
    </message>
    <message>
        <source>Недопустимая комбинация</source>
        <translation>Nieprawidłowa kombinacja</translation>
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
        <translation>TWR</translation>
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
        <translation>Niepalny typu ANTI-PULSE</translation>
    </message>
    <message>
        <source>Высококач. ERDAS3 для звукотехники</source>
        <translation>ERDAS3 do sprzętu audio</translation>
    </message>
    <message>
        <source>Резистор-предохранитель</source>
        <translation>Rezystor bezpiecznikowy</translation>
    </message>
    <message>
        <source>Назначение</source>
        <translation>Rodzaj</translation>
    </message>
    <message>
        <source>Не хватает данных</source>
        <translation>Niepełne oznaczenie</translation>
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
        <translation>pl</translation>
    </message>
</context>
<context>
    <name>Photo</name>
    <message>
        <source>Изображение повреждено или обрезано</source>
        <translation>Obraz jest uszkodzony lub niekompletny</translation>
    </message>
    <message>
        <source>Изображение слишком большое: %1 × %2</source>
        <translation>Obraz jest za duży: %1 × %2</translation>
    </message>
    <message>
        <source>Файл не найден</source>
        <translation>Nie znaleziono pliku</translation>
    </message>
    <message>
        <source>Не удалось открыть файл</source>
        <translation>Nie udało się otworzyć pliku</translation>
    </message>
    <message>
        <source>Изображение слишком большое</source>
        <translation>Obraz jest za duży</translation>
    </message>
    <message>
        <source>Файл не является изображением</source>
        <translation>Plik nie jest obrazem</translation>
    </message>
    <message>
        <source>Файл пуст</source>
        <translation>Plik jest pusty</translation>
    </message>
    <message>
        <source>Изображения %1 здесь не читаются</source>
        <translation>Obrazów %1 nie da się tu odczytać</translation>
    </message>
    <message>
        <source>Нет изображения</source>
        <translation>Brak obrazu</translation>
    </message>
    <message>
        <source>Компонент на фото не найден</source>
        <translation>Na zdjęciu nie znaleziono elementu</translation>
    </message>
    <message>
        <source>На корпусе не найдено полос</source>
        <translation>Na korpusie nie znaleziono pasków</translation>
    </message>
    <message>
        <source>Полосы на корпусе не складываются в маркировку</source>
        <translation>Paski na korpusie nie tworzą poprawnego kodu</translation>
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
        <translation>Odczyt ze zdjęcia</translation>
    </message>
    <message>
        <source>Фото резистора с найденными полосами и варианты их прочтения</source>
        <translation>Zdjęcie rezystora ze znalezionymi paskami i ich możliwymi odczytami</translation>
    </message>
    <message>
        <source>Фото</source>
        <translation>Zdjęcie</translation>
    </message>
    <message>
        <source>Что найдено на фото</source>
        <translation>Co znaleziono na zdjęciu</translation>
    </message>
    <message>
        <source>Как указать корпус самому</source>
        <translation>Jak samodzielnie wskazać korpus</translation>
    </message>
    <message>
        <source>Варианты прочтения</source>
        <translation>Możliwe odczyty</translation>
    </message>
    <message>
        <source>Самый вероятный первым; выбранный вариант показывается в главном окне</source>
        <translation>Najbardziej prawdopodobny pierwszy; wybrany jest widoczny w oknie głównym</translation>
    </message>
    <message>
        <source>Открыть другое фото…</source>
        <translation>Otwórz inne zdjęcie…</translation>
    </message>
    <message>
        <source>Выбрать другое фото резистора</source>
        <translation>Wybierz inne zdjęcie rezystora</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Закрыть окно фото</source>
        <translation>Zamknij okno zdjęcia</translation>
    </message>
    <message>
        <source>Это не фото</source>
        <translation>To nie jest zdjęcie</translation>
    </message>
    <message>
        <source>Полосы не найдены</source>
        <translation>Nie znaleziono pasków</translation>
    </message>
    <message>
        <source>Проведите линию вдоль корпуса от вывода до вывода</source>
        <translation>Narysuj linię wzdłuż korpusu, od wyprowadzenia do wyprowadzenia</translation>
    </message>
    <message>
        <source>Найден корпус; полос: %1</source>
        <translation>Znaleziono korpus; pasków: %1</translation>
    </message>
    <message>
        <source>Не тот корпус? Проведите линию вдоль него от вывода до вывода</source>
        <translation>Nie ten korpus? Narysuj linię wzdłuż właściwego, od wyprowadzenia do wyprowadzenia</translation>
    </message>
</context>
<context>
    <name>TVemto</name>
    <message>
        <source>Копировать</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Скопировать номинал и цвета колец одной строкой</source>
        <translation>Kopiuj nominał i kolory pasków w jednym wierszu</translation>
    </message>
    <message>
        <source>Подобрать цвета по номиналу…</source>
        <translation>Dobierz kolory do nominału…</translation>
    </message>
    <message>
        <source>Ввести номинал и получить цвета колец</source>
        <translation>Wpisz nominał, aby dobrać kolory pasków</translation>
    </message>
    <message>
        <source>Теория</source>
        <translation>Teoria</translation>
    </message>
    <message>
        <source>Показать или скрыть описание схемы</source>
        <translation>Pokaż lub ukryj opis kodu</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Закрыть программу</source>
        <translation>Zamknij program</translation>
    </message>
    <message>
        <source>Следующая схема</source>
        <translation>Następny kod</translation>
    </message>
    <message>
        <source>Выбрать следующую схему маркировки</source>
        <translation>Wybierz następny kod barwny</translation>
    </message>
    <message>
        <source>Предыдущая схема</source>
        <translation>Poprzedni kod</translation>
    </message>
    <message>
        <source>Выбрать предыдущую схему маркировки</source>
        <translation>Wybierz poprzedni kod barwny</translation>
    </message>
    <message>
        <source>Номинал</source>
        <translation>Nominał</translation>
    </message>
    <message>
        <source>Действия с расшифрованным номиналом</source>
        <translation>Polecenia dla odczytanego nominału</translation>
    </message>
    <message>
        <source>Полос:</source>
        <translation>Pasków:</translation>
    </message>
    <message>
        <source>Число полос на корпусе</source>
        <translation>Liczba pasków na korpusie</translation>
    </message>
    <message>
        <source>Вариант:</source>
        <translation>Kod:</translation>
    </message>
    <message>
        <source>Подпись списка схем маркировки</source>
        <translation>Etykieta listy kodów barwnych</translation>
    </message>
    <message>
        <source>Значение цвета кольца</source>
        <translation>Znaczenie koloru paska</translation>
    </message>
    <message>
        <source>Рисунок корпуса</source>
        <translation>Rysunek korpusu</translation>
    </message>
    <message>
        <source>Корпус компонента с кольцами выбранных цветов</source>
        <translation>Korpus podzespołu z paskami w wybranych kolorach</translation>
    </message>
    <message>
        <source>кол-во корпусов:</source>
        <translation>Kształtów korpusu:</translation>
    </message>
    <message>
        <source>Сколько вариантов корпуса есть у схемы</source>
        <translation>Liczba kształtów korpusu w tym kodzie</translation>
    </message>
    <message>
        <source>Число полос</source>
        <translation>Liczba pasków</translation>
    </message>
    <message>
        <source>Стрелки вверх и вниз меняют число полос</source>
        <translation>Zmień liczbę pasków strzałkami w górę i w dół</translation>
    </message>
    <message>
        <source> Получился номинал: </source>
        <translation> Odczytany nominał </translation>
    </message>
    <message>
        <source>Получился номинал</source>
        <translation>Odczytany nominał</translation>
    </message>
    <message>
        <source>Расшифровка маркировки</source>
        <translation>Odczytane oznaczenie</translation>
    </message>
    <message>
        <source>Номинал с единицей и параметрами, расшифрованный по цветам колец</source>
        <translation>Nominał z jednostką i parametrami odczytany z kolorów pasków</translation>
    </message>
    <message>
        <source>Показать описание схемы вместо колец</source>
        <translation>Pokaż opis kodu zamiast pasków</translation>
    </message>
    <message>
        <source>Описание выбранной схемы маркировки</source>
        <translation>Opis wybranego kodu barwnego</translation>
    </message>
    <message>
        <source>Вариант маркировки</source>
        <translation>Kod barwny</translation>
    </message>
    <message>
        <source>Группа компонентов и схема маркировки</source>
        <translation>Rodzaj podzespołu i kod barwny</translation>
    </message>
    <message>
        <source>Кольцо 1</source>
        <translation>Pasek 1</translation>
    </message>
    <message>
        <source>Цвет кольца</source>
        <translation>Kolor paska</translation>
    </message>
    <message>
        <source>Кольцо 1, шаг</source>
        <translation>Pasek 1 (strzałki)</translation>
    </message>
    <message>
        <source>Стрелки вверх и вниз выбирают цвет кольца</source>
        <translation>Wybierz kolor paska strzałkami w górę i w dół</translation>
    </message>
    <message>
        <source>Кольцо 2</source>
        <translation>Pasek 2</translation>
    </message>
    <message>
        <source>Кольцо 2, шаг</source>
        <translation>Pasek 2 (strzałki)</translation>
    </message>
    <message>
        <source>Кольцо 3, шаг</source>
        <translation>Pasek 3 (strzałki)</translation>
    </message>
    <message>
        <source>Кольцо 3</source>
        <translation>Pasek 3</translation>
    </message>
    <message>
        <source>Кольцо 4, шаг</source>
        <translation>Pasek 4 (strzałki)</translation>
    </message>
    <message>
        <source>Кольцо 4</source>
        <translation>Pasek 4</translation>
    </message>
    <message>
        <source>Кольцо 5</source>
        <translation>Pasek 5</translation>
    </message>
    <message>
        <source>Кольцо 5, шаг</source>
        <translation>Pasek 5 (strzałki)</translation>
    </message>
    <message>
        <source>Кольцо 6</source>
        <translation>Pasek 6</translation>
    </message>
    <message>
        <source>Кольцо 6, шаг</source>
        <translation>Pasek 6 (strzałki)</translation>
    </message>
    <message>
        <source>Вариант корпуса</source>
        <translation>Kształt korpusu</translation>
    </message>
    <message>
        <source>Стрелки вверх и вниз выбирают корпус</source>
        <translation>Wybierz kształt korpusu strzałkami w górę i w dół</translation>
    </message>
    <message>
        <source>Цветовая маркировка компонентов</source>
        <translation>Kody barwne podzespołów</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <comment>a component group and one of its marking schemes</comment>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Цвет кольца «%1»</source>
        <translation>Kolor paska „%1”</translation>
    </message>
    <message>
        <source>%1 (стрелки)</source>
        <translation>%1 (strzałki)</translation>
    </message>
    <message>
        <source>Вариантов корпусов: </source>
        <translation>Kształtów korpusu: </translation>
    </message>
    <message>
        <source>Полос: </source>
        <translation>Pasków: </translation>
    </message>
    <message>
        <source>Корпус %1 из %2</source>
        <translation>Kształt korpusu %1 z %2</translation>
    </message>
    <message>
        <source>Кольцо %1</source>
        <translation>Pasek %1</translation>
    </message>
    <message>
        <source>%1: в этой схеме не используется</source>
        <translation>%1: nieużywany w tym kodzie</translation>
    </message>
    <message>
        <source>%1 — %2: не участвует при %3 полосах</source>
        <translation>%1 — %2: nieużywany przy %3 paskach</translation>
    </message>
    <message>
        <source>например 4k7 5% или 470R</source>
        <translation>np. 4k7 5% lub 470R</translation>
    </message>
    <message>
        <source>например 10u или 4,7 мкГн</source>
        <translation>np. 10u lub 4,7 µH</translation>
    </message>
    <message>
        <source>например 100n или 4,7 пФ</source>
        <translation>np. 100n lub 4,7 pF</translation>
    </message>
    <message>
        <source>Номинал для подбора цветов</source>
        <translation>Nominał do doboru kolorów</translation>
    </message>
    <message>
        <source>Введите номинал: Enter подбирает цвета колец, Esc закрывает</source>
        <translation>Wpisz nominał: Enter dobiera kolory pasków, Esc zamyka</translation>
    </message>
    <message>
        <source>Подсказка к номиналу: стандартный ряд, чтение с другого конца</source>
        <translation>Podpowiedź do nominału: szereg E lub odczyt od drugiej strony</translation>
    </message>
    <message>
        <source>Прочитать с фото…</source>
        <translation>Odczytaj ze zdjęcia…</translation>
    </message>
    <message>
        <source>Открыть фото резистора и прочитать цвета полос</source>
        <translation>Otwórz zdjęcie rezystora i odczytaj kolory pasków</translation>
    </message>
    <message>
        <source>Вставить фото</source>
        <translation>Wklej zdjęcie</translation>
    </message>
    <message>
        <source>Прочитать цвета полос с картинки из буфера обмена</source>
        <translation>Odczytaj kolory pasków z obrazu w schowku</translation>
    </message>
    <message>
        <source>Фото (%1)</source>
        <translation>Zdjęcia (%1)</translation>
    </message>
    <message>
        <source>Все файлы (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Фото резистора</source>
        <translation>Zdjęcie rezystora</translation>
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
        <translation>Nominał…</translation>
    </message>
    <message>
        <source>Фото…</source>
        <translation>Zdjęcie…</translation>
    </message>
</context>
<context>
    <name>Theory</name>
    <message>
        <source>(&quot;Маркировка радиоэлектронных компонентов&quot;; М, &quot;Додэка&quot;, 1999.)</source>
        <translation>Źródło: „Oznaczenia podzespołów elektronicznych” (w języku rosyjskim). Moskwa: Dodeka, 1999.</translation>
    </message>
    <message>
        <source>     Если кольцо допуска черное, то у конденсаторов емкостью меньше 10 пФ допуск равен ±2 пФ, а если коричневое, то ±0,1 пФ.</source>
        <translation>     W kondensatorach o pojemności poniżej 10 pF czarny pasek tolerancji oznacza ±2 pF, a brązowy ±0,1 pF.</translation>
    </message>
    <message>
        <source>     Для постоянных конденсаторов на практике применяют несколько разных способов цветовой маркировки.</source>
        <translation>     W praktyce kondensatory stałe oznacza się kodem barwnym na kilka różnych sposobów.</translation>
    </message>
    <message>
        <source>     Пленочные конденсаторы маркируют пятью цветными полосами или точками.</source>
        <translation>     Kondensatory foliowe oznacza się pięcioma barwnymi paskami lub kropkami.</translation>
    </message>
    <message>
        <source>     Первые три из них вместе задают номинальную емкость, четвертая - допуск, а пятая - номинальное рабочее напряжение.</source>
        <translation>     Trzy pierwsze razem podają pojemność znamionową, czwarty – tolerancję, a piąty – napięcie znamionowe.</translation>
    </message>
    <message>
        <source>     По Публикации 62 IEC цветом кодируют номинальную индуктивность и допуск катушки; чаще всего для этого служат три или четыре кольца либо точки.</source>
        <translation>     Według IEC 60062 (dawniej publikacja IEC 62) kodem barwnym oznacza się indukcyjność znamionową i tolerancję cewki, najczęściej trzema lub czterema paskami albo kropkami.</translation>
    </message>
    <message>
        <source>     Первые две метки дают номинальную индуктивность в микрогенри, третья является множителем, четвертая задает допуск. Если меток три, допуск принимается равным 20%. Кольцо первой цифры бывает шире остальных.</source>
        <translation>     Dwa pierwsze podają cyfry indukcyjności znamionowej w mikrohenrach, trzeci jest mnożnikiem, a czwarty określa tolerancję; gdy są tylko trzy, tolerancja wynosi ±20%. Pasek pierwszej cyfry bywa szerszy od pozostałych.</translation>
    </message>
    <message>
        <source>     Постоянные резисторы, маркированные по ГОСТ 175-72 и Публикации 62 IEC, несут 3, 4, 5 или 6 цветных колец.</source>
        <translation>     Rezystory stałe oznaczane według IEC 60062 (dawniej publikacja IEC 62) i GOST 175-72 mają 3, 4, 5 lub 6 barwnych pasków.</translation>
    </message>
    <message>
        <source>     Кольца сдвинуты к одному из выводов и читаются слева направо; на малогабаритных резисторах вместо этого первая полоса бывает примерно вдвое шире остальных.</source>
        <translation>     Paski są przesunięte w stronę jednego z wyprowadzeń i czyta się je od lewej do prawej; na małych rezystorach zamiast tego pierwszy pasek bywa mniej więcej dwa razy szerszy od pozostałych.</translation>
    </message>
    <message>
        <source>     Четыре кольца: две цифры номинала, множитель и допуск; пять колец: три цифры, множитель и допуск; шестое кольцо задает группу температурного коэффициента сопротивления.</source>
        <translation>     Cztery paski: dwie cyfry nominału, mnożnik i tolerancja; pięć pasków: trzy cyfry, mnożnik i tolerancja; szósty pasek podaje temperaturowy współczynnik rezystancji (TWR).</translation>
    </message>
    <message>
        <source>     Резисторы с допуском ±20% маркируют тремя кольцами: две цифры номинала в омах и множитель.</source>
        <translation>     Rezystory o tolerancji ±20% mają trzy paski: dwie cyfry nominału w omach i mnożnik.</translation>
    </message>
    <message>
        <source>     Номинальную мощность рассеяния оценивают по размерам резистора.</source>
        <translation>     Moc znamionową rezystora ocenia się na podstawie jego wymiarów.</translation>
    </message>
    <message>
        <source>     Фирма PANASONIC маркирует резисторы четырьмя или пятью кольцами: два кольца задают цифры номинала, одно задает множитель, а последнее указывает назначение резистора или, прочитанное вместе с четвертым кольцом, дает две цифры температурного коэффициента в единицах 100 ppm/°C.</source>
        <translation>     Firma Panasonic oznacza rezystory czterema lub pięcioma paskami: dwa podają cyfry nominału, jeden – mnożnik, a ostatni wskazuje rodzaj rezystora albo, odczytany razem z czwartym paskiem, daje dwie cyfry współczynnika temperaturowego w jednostkach 100 ppm/°C.</translation>
    </message>
    <message>
        <source>     Фирма PHILIPS маркирует постоянные резисторы 4, 5 или 6 цветными кольцами, которые обозначают номинал, допуск и ТКС, а цвет корпуса и расположение полос несут дополнительные сведения о резисторе.</source>
        <translation>     Firma Philips oznacza rezystory stałe 4, 5 lub 6 barwnymi paskami, które podają nominał, tolerancję i TWR; kolor korpusu i rozmieszczenie pasków dostarczają dodatkowych informacji o rezystorze.</translation>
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
        <translation>To nie jest rezystancja</translation>
    </message>
    <message>
        <source>Это не емкость</source>
        <translation>To nie jest pojemność</translation>
    </message>
    <message>
        <source>Это не индуктивность</source>
        <translation>To nie jest indukcyjność</translation>
    </message>
    <message>
        <source>Не понял значение</source>
        <translation>Nierozpoznana wartość (np. 4k7, 100n, 10u)</translation>
    </message>
    <message>
        <source>Схема не кодирует «%1»</source>
        <translation>Ten kod nie obejmuje „%1”</translation>
    </message>
    <message>
        <source>Такое сочетание не кодируется</source>
        <translation>Ta kombinacja nie ma kodu</translation>
    </message>
    <message>
        <source>Вне возможностей схемы</source>
        <translation>Poza zakresem tego kodu</translation>
    </message>
    <message>
        <source>Для этой схемы поиск по номиналу недоступен</source>
        <translation>Dobór kolorów niedostępny dla tego kodu</translation>
    </message>
    <message>
        <source>Номинал должен быть больше нуля</source>
        <translation>Nominał musi być większy od zera</translation>
    </message>
    <message>
        <source>Два разных значения: «%1» и «%2»</source>
        <translation>Sprzeczne wartości: „%1” i „%2”</translation>
    </message>
    <message>
        <source>Точно не кодируется; ближайший %1 %2 (%3)</source>
        <translation>Brak dokładnego kodu; najbliższy: %1 %2 (%3)</translation>
    </message>
    <message>
        <source>Не понял: «%1»</source>
        <translation>Nie rozpoznano: „%1”</translation>
    </message>
    <message>
        <source>Слишком длинная строка</source>
        <translation>Za długi tekst</translation>
    </message>
    <message>
        <source>Введите значение</source>
        <translation>Wpisz wartość</translation>
    </message>
    <message>
        <source>Слишком много данных</source>
        <translation>Za dużo danych</translation>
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
        <translation>Odczytuje kody barwne rezystorów, kondensatorów i cewek.</translation>
    </message>
    <message>
        <source>Язык программы: %1.</source>
        <translation>Język programu: %1.</translation>
    </message>
    <message>
        <source>Лишний аргумент: %1</source>
        <translation>Nieoczekiwany argument: %1</translation>
    </message>
    <message>
        <source>Нет языка «%1»; есть: %2</source>
        <translation>Brak języka „%1”; dostępne: %2</translation>
    </message>
    <message>
        <source>Прочитать полосы компонента на фотографии (JPEG, PNG), не открывая окна, и напечатать: в первой строке цвета полос по-английски в порядке чтения, во второй результат, как его копирует Ctrl+C, в следующих результаты других возможных прочтений, от более вероятного к менее вероятному.</source>
        <translation>Odczytaj paski elementu ze zdjęcia (JPEG, PNG) bez otwierania okna i wypisz: w pierwszym wierszu kolory pasków po angielsku w kolejności odczytu, w drugim wynik tak, jak kopiuje go Ctrl+C, w kolejnych wyniki innych możliwych odczytów, od najbardziej do najmniej prawdopodobnego.</translation>
    </message>
    <message>
        <source>Для --read-photo: где на фотографии лежит компонент, от вывода до вывода, в точках фотографии. Без этого компонент ищется по всей фотографии.</source>
        <translation>Z --read-photo: gdzie na zdjęciu leży element, od wyprowadzenia do wyprowadzenia, w pikselach zdjęcia. Bez tej opcji element jest szukany na całym zdjęciu.</translation>
    </message>
    <message>
        <source>Код завершения с --read-photo: 0 — прочитано, 1 — компонент не найден, 2 — файл не читается или параметр неверен.</source>
        <translation>Kod wyjścia z --read-photo: 0 odczytano, 1 nie znaleziono elementu, 2 pliku nie da się odczytać lub opcja jest błędna.</translation>
    </message>
    <message>
        <source>--line задаётся только вместе с --read-photo</source>
        <translation>--line podaje się tylko razem z --read-photo</translation>
    </message>
    <message>
        <source>--line: нужны четыре числа X1,Y1,X2,Y2, концы компонента в точках фотографии, а не «%1»</source>
        <translation>--line: potrzebne są cztery liczby X1,Y1,X2,Y2, końce elementu w pikselach zdjęcia, a nie „%1”</translation>
    </message>
    <message>
        <source>--line выходит за пределы фотографии (%1 × %2)</source>
        <translation>--line wychodzi poza zdjęcie (%1 × %2)</translation>
    </message>
    <message>
        <source>На фотографии не найден компонент</source>
        <translation>Na zdjęciu nie znaleziono elementu</translation>
    </message>
    <message>
        <source>Показать окно так, как оно устроено для телефона: в один столбец, с крупными элементами.</source>
        <translation>Pokaż okno tak, jak jest ułożone dla telefonu: w jednej kolumnie, z dużymi elementami.</translation>
    </message>
</context>
</TS>
