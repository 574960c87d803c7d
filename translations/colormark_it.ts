<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="ru">
<context>
    <name>Hint</name>
    <message>
        <source>С другого конца: %1 (%2)</source>
        <translation>Dall&apos;altro capo: %1 (%2)</translation>
    </message>
    <message>
        <source>Нет в рядах E3–E192</source>
        <translation>Fuori dalle serie E3–E192</translation>
    </message>
    <message>
        <source>Ряд %1; нет в ряду %2</source>
        <translation>Serie %1; non nella %2</translation>
    </message>
    <message>
        <source>Ряд %1</source>
        <translation>Serie %1</translation>
    </message>
</context>
<context>
    <name>Marking</name>
    <message>
        <source>Резистор</source>
        <translation>Resistore</translation>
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
        <translation>Condensatore</translation>
    </message>
    <message>
        <source>1 вариант</source>
        <translation>tantalio a goccia</translation>
    </message>
    <message>
        <source>2 вариант</source>
        <translation>ceramico, 3–6 fasce</translation>
    </message>
    <message>
        <source>3 вариант</source>
        <translation>valore E12 in 1 fascia</translation>
    </message>
    <message>
        <source>Пленочный (5 пол.)</source>
        <translation>a film, 5 fasce</translation>
    </message>
    <message>
        <source>Индуктивность</source>
        <translation>Induttore</translation>
    </message>
    <message>
        <source>Публикация 62 IEC</source>
        <translation>IEC 60062</translation>
    </message>
    <message>
        <source>Не определено</source>
        <translation>nessun colore</translation>
    </message>
    <message>
        <source>%1  %2</source>
        <comment>two items of a result on one line</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Серебристый</source>
        <translation>Argento</translation>
    </message>
    <message>
        <source>Золотистый</source>
        <translation>Oro</translation>
    </message>
    <message>
        <source>Черный</source>
        <translation>Nero</translation>
    </message>
    <message>
        <source>Коричневый</source>
        <translation>Marrone</translation>
    </message>
    <message>
        <source>Красный</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Оранжевый</source>
        <translation>Arancione</translation>
    </message>
    <message>
        <source>Желтый</source>
        <translation>Giallo</translation>
    </message>
    <message>
        <source>Зеленый</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Голубой</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Фиолетовый</source>
        <translation>Viola</translation>
    </message>
    <message>
        <source>Серый</source>
        <translation>Grigio</translation>
    </message>
    <message>
        <source>Белый</source>
        <translation>Bianco</translation>
    </message>
    <message>
        <source>Розовый</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>1-я цифра</source>
        <translation>1ª cifra</translation>
    </message>
    <message>
        <source>2-я цифра</source>
        <translation>2ª cifra</translation>
    </message>
    <message>
        <source>Множитель</source>
        <translation>Moltiplicatore</translation>
    </message>
    <message>
        <source>Напряжение</source>
        <translation>Tensione</translation>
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
        <translation>3ª cifra</translation>
    </message>
    <message>
        <source>Допуск</source>
        <translation>Tolleranza</translation>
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
        <translation>Gruppo TC: </translation>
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
        <translation>1ª e 2ª cifra</translation>
    </message>
    <message>
        <source>Допуск:  </source>
        <translation>Tolleranza: </translation>
    </message>
    <message>
        <source>пФ</source>
        <translation>pF</translation>
    </message>
    <message>
        <source>Комбинация трех колец</source>
        <translation>Codice (fasce 1–3)</translation>
    </message>
    <message>
        <source>Недопустимая комбинация</source>
        <translation>Combinazione non valida</translation>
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
        <translation>Ignifugo anti-impulso</translation>
    </message>
    <message>
        <source>Высококач. ERDAS3 для звукотехники</source>
        <translation>ERDAS3 per audio hi-fi</translation>
    </message>
    <message>
        <source>Резистор-предохранитель</source>
        <translation>Resistore fusibile</translation>
    </message>
    <message>
        <source>Назначение</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Не хватает данных</source>
        <translation>Dati incompleti</translation>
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
        <translation>it</translation>
    </message>
</context>
<context>
    <name>Photo</name>
    <message>
        <source>Изображение повреждено или обрезано</source>
        <translation>L’immagine è danneggiata o troncata</translation>
    </message>
    <message>
        <source>Изображение слишком большое: %1 × %2</source>
        <translation>L’immagine è troppo grande: %1 × %2</translation>
    </message>
    <message>
        <source>Файл не найден</source>
        <translation>File non trovato</translation>
    </message>
    <message>
        <source>Не удалось открыть файл</source>
        <translation>Impossibile aprire il file</translation>
    </message>
    <message>
        <source>Изображение слишком большое</source>
        <translation>L’immagine è troppo grande</translation>
    </message>
    <message>
        <source>Файл не является изображением</source>
        <translation>Il file non è un’immagine</translation>
    </message>
    <message>
        <source>Файл пуст</source>
        <translation>Il file è vuoto</translation>
    </message>
    <message>
        <source>Изображения %1 здесь не читаются</source>
        <translation>Le immagini %1 non si possono leggere qui</translation>
    </message>
    <message>
        <source>Нет изображения</source>
        <translation>Nessuna immagine</translation>
    </message>
    <message>
        <source>Компонент на фото не найден</source>
        <translation>Nessun componente trovato nella foto</translation>
    </message>
    <message>
        <source>На корпусе не найдено полос</source>
        <translation>Nessuna fascia trovata sul corpo</translation>
    </message>
    <message>
        <source>Полосы на корпусе не складываются в маркировку</source>
        <translation>Le fasce sul corpo non formano una marcatura valida</translation>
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
        <translation>Lettura da foto</translation>
    </message>
    <message>
        <source>Фото резистора с найденными полосами и варианты их прочтения</source>
        <translation>Foto del resistore con le fasce trovate e le loro letture possibili</translation>
    </message>
    <message>
        <source>Фото</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Что найдено на фото</source>
        <translation>Che cosa è stato trovato nella foto</translation>
    </message>
    <message>
        <source>Как указать корпус самому</source>
        <translation>Come indicare il corpo a mano</translation>
    </message>
    <message>
        <source>Варианты прочтения</source>
        <translation>Letture possibili</translation>
    </message>
    <message>
        <source>Самый вероятный первым; выбранный вариант показывается в главном окне</source>
        <translation>La più probabile per prima; quella scelta appare nella finestra principale</translation>
    </message>
    <message>
        <source>Открыть другое фото…</source>
        <translation>Apri un’altra foto…</translation>
    </message>
    <message>
        <source>Выбрать другое фото резистора</source>
        <translation>Scegli un’altra foto di un resistore</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Закрыть окно фото</source>
        <translation>Chiudi la finestra della foto</translation>
    </message>
    <message>
        <source>Это не фото</source>
        <translation>Non è una foto</translation>
    </message>
    <message>
        <source>Полосы не найдены</source>
        <translation>Nessuna fascia trovata</translation>
    </message>
    <message>
        <source>Проведите линию вдоль корпуса от вывода до вывода</source>
        <translation>Traccia una linea lungo il corpo, da reoforo a reoforo</translation>
    </message>
    <message>
        <source>Найден корпус; полос: %1</source>
        <translation>Corpo trovato; fasce: %1</translation>
    </message>
    <message>
        <source>Не тот корпус? Проведите линию вдоль него от вывода до вывода</source>
        <translation>Corpo sbagliato? Traccia una linea lungo quello giusto, da reoforo a reoforo</translation>
    </message>
</context>
<context>
    <name>TVemto</name>
    <message>
        <source>Копировать</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Скопировать номинал и цвета колец одной строкой</source>
        <translation>Copia il valore e i colori delle fasce in una sola riga</translation>
    </message>
    <message>
        <source>Подобрать цвета по номиналу…</source>
        <translation>Trova i colori dal valore…</translation>
    </message>
    <message>
        <source>Ввести номинал и получить цвета колец</source>
        <translation>Inserisci un valore e ottieni i colori delle fasce</translation>
    </message>
    <message>
        <source>Теория</source>
        <translation>Teoria</translation>
    </message>
    <message>
        <source>Показать или скрыть описание схемы</source>
        <translation>Mostra o nascondi la descrizione dello schema</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Закрыть программу</source>
        <translation>Chiudi il programma</translation>
    </message>
    <message>
        <source>Следующая схема</source>
        <translation>Schema successivo</translation>
    </message>
    <message>
        <source>Выбрать следующую схему маркировки</source>
        <translation>Seleziona lo schema di marcatura successivo</translation>
    </message>
    <message>
        <source>Предыдущая схема</source>
        <translation>Schema precedente</translation>
    </message>
    <message>
        <source>Выбрать предыдущую схему маркировки</source>
        <translation>Seleziona lo schema di marcatura precedente</translation>
    </message>
    <message>
        <source>Номинал</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Действия с расшифрованным номиналом</source>
        <translation>Azioni sul valore decodificato</translation>
    </message>
    <message>
        <source>Полос:</source>
        <translation>Fasce:</translation>
    </message>
    <message>
        <source>Число полос на корпусе</source>
        <translation>Numero di fasce sul corpo</translation>
    </message>
    <message>
        <source>Вариант:</source>
        <translation>Schema:</translation>
    </message>
    <message>
        <source>Подпись списка схем маркировки</source>
        <translation>Etichetta dell&apos;elenco degli schemi di marcatura</translation>
    </message>
    <message>
        <source>Значение цвета кольца</source>
        <translation>Significato del colore della fascia</translation>
    </message>
    <message>
        <source>Рисунок корпуса</source>
        <translation>Disegno del corpo</translation>
    </message>
    <message>
        <source>Корпус компонента с кольцами выбранных цветов</source>
        <translation>Il corpo del componente con le fasce nei colori scelti</translation>
    </message>
    <message>
        <source>кол-во корпусов:</source>
        <translation>Forme del corpo:</translation>
    </message>
    <message>
        <source>Сколько вариантов корпуса есть у схемы</source>
        <translation>Quante forme del corpo prevede lo schema</translation>
    </message>
    <message>
        <source>Число полос</source>
        <translation>Numero di fasce</translation>
    </message>
    <message>
        <source>Стрелки вверх и вниз меняют число полос</source>
        <translation>Le frecce su e giù cambiano il numero di fasce</translation>
    </message>
    <message>
        <source> Получился номинал: </source>
        <translation> Valore decodificato </translation>
    </message>
    <message>
        <source>Получился номинал</source>
        <translation>Valore decodificato</translation>
    </message>
    <message>
        <source>Расшифровка маркировки</source>
        <translation>Marcatura decodificata</translation>
    </message>
    <message>
        <source>Номинал с единицей и параметрами, расшифрованный по цветам колец</source>
        <translation>Il valore con l&apos;unità e i parametri, decodificato dai colori delle fasce</translation>
    </message>
    <message>
        <source>Показать описание схемы вместо колец</source>
        <translation>Mostra la descrizione dello schema al posto delle fasce</translation>
    </message>
    <message>
        <source>Описание выбранной схемы маркировки</source>
        <translation>Descrizione dello schema di marcatura selezionato</translation>
    </message>
    <message>
        <source>Вариант маркировки</source>
        <translation>Schema di marcatura</translation>
    </message>
    <message>
        <source>Группа компонентов и схема маркировки</source>
        <translation>Tipo di componente e schema di marcatura</translation>
    </message>
    <message>
        <source>Кольцо 1</source>
        <translation>Fascia 1</translation>
    </message>
    <message>
        <source>Цвет кольца</source>
        <translation>Colore della fascia</translation>
    </message>
    <message>
        <source>Кольцо 1, шаг</source>
        <translation>Fascia 1 (frecce)</translation>
    </message>
    <message>
        <source>Стрелки вверх и вниз выбирают цвет кольца</source>
        <translation>Le frecce su e giù cambiano il colore della fascia</translation>
    </message>
    <message>
        <source>Кольцо 2</source>
        <translation>Fascia 2</translation>
    </message>
    <message>
        <source>Кольцо 2, шаг</source>
        <translation>Fascia 2 (frecce)</translation>
    </message>
    <message>
        <source>Кольцо 3, шаг</source>
        <translation>Fascia 3 (frecce)</translation>
    </message>
    <message>
        <source>Кольцо 3</source>
        <translation>Fascia 3</translation>
    </message>
    <message>
        <source>Кольцо 4, шаг</source>
        <translation>Fascia 4 (frecce)</translation>
    </message>
    <message>
        <source>Кольцо 4</source>
        <translation>Fascia 4</translation>
    </message>
    <message>
        <source>Кольцо 5</source>
        <translation>Fascia 5</translation>
    </message>
    <message>
        <source>Кольцо 5, шаг</source>
        <translation>Fascia 5 (frecce)</translation>
    </message>
    <message>
        <source>Кольцо 6</source>
        <translation>Fascia 6</translation>
    </message>
    <message>
        <source>Кольцо 6, шаг</source>
        <translation>Fascia 6 (frecce)</translation>
    </message>
    <message>
        <source>Вариант корпуса</source>
        <translation>Forma del corpo</translation>
    </message>
    <message>
        <source>Стрелки вверх и вниз выбирают корпус</source>
        <translation>Le frecce su e giù cambiano la forma del corpo</translation>
    </message>
    <message>
        <source>Цветовая маркировка компонентов</source>
        <translation>Codice colori dei componenti</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <comment>a component group and one of its marking schemes</comment>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Цвет кольца «%1»</source>
        <translation>Colore della fascia «%1»</translation>
    </message>
    <message>
        <source>%1 (стрелки)</source>
        <translation>%1 (frecce)</translation>
    </message>
    <message>
        <source>Вариантов корпусов: </source>
        <translation>Forme del corpo: </translation>
    </message>
    <message>
        <source>Полос: </source>
        <translation>Fasce: </translation>
    </message>
    <message>
        <source>Корпус %1 из %2</source>
        <translation>Forma del corpo %1 di %2</translation>
    </message>
    <message>
        <source>Кольцо %1</source>
        <translation>Fascia %1</translation>
    </message>
    <message>
        <source>%1: в этой схеме не используется</source>
        <translation>%1: non usata in questo schema</translation>
    </message>
    <message>
        <source>%1 — %2: не участвует при %3 полосах</source>
        <translation>%1 — %2: non usata con %3 fasce</translation>
    </message>
    <message>
        <source>например 4k7 5% или 470R</source>
        <translation>es. 4k7 5% o 470R</translation>
    </message>
    <message>
        <source>например 10u или 4,7 мкГн</source>
        <translation>es. 10u o 4,7 µH</translation>
    </message>
    <message>
        <source>например 100n или 4,7 пФ</source>
        <translation>es. 100n o 4,7 pF</translation>
    </message>
    <message>
        <source>Номинал для подбора цветов</source>
        <translation>Valore di cui trovare i colori</translation>
    </message>
    <message>
        <source>Введите номинал: Enter подбирает цвета колец, Esc закрывает</source>
        <translation>Inserisci un valore: Invio imposta i colori delle fasce, Esc chiude</translation>
    </message>
    <message>
        <source>Подсказка к номиналу: стандартный ряд, чтение с другого конца</source>
        <translation>Nota sul valore: la sua serie E o la lettura dall&apos;altro capo</translation>
    </message>
    <message>
        <source>Прочитать с фото…</source>
        <translation>Leggi da foto…</translation>
    </message>
    <message>
        <source>Открыть фото резистора и прочитать цвета полос</source>
        <translation>Apri la foto di un resistore e leggi i colori delle fasce</translation>
    </message>
    <message>
        <source>Вставить фото</source>
        <translation>Incolla foto</translation>
    </message>
    <message>
        <source>Прочитать цвета полос с картинки из буфера обмена</source>
        <translation>Leggi i colori delle fasce da un’immagine negli appunti</translation>
    </message>
    <message>
        <source>Фото (%1)</source>
        <translation>Foto (%1)</translation>
    </message>
    <message>
        <source>Все файлы (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Фото резистора</source>
        <translation>Foto di un resistore</translation>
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
        <translation>Valore…</translation>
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
        <translation>Fonte: «Marcatura dei componenti elettronici» (in russo). Mosca: Dodeka, 1999.</translation>
    </message>
    <message>
        <source>     Если кольцо допуска черное, то у конденсаторов емкостью меньше 10 пФ допуск равен ±2 пФ, а если коричневое, то ±0,1 пФ.</source>
        <translation>     Sui condensatori di capacità inferiore a 10 pF, una fascia di tolleranza nera indica ±2 pF e una marrone ±0,1 pF.</translation>
    </message>
    <message>
        <source>     Для постоянных конденсаторов на практике применяют несколько разных способов цветовой маркировки.</source>
        <translation>     Per i condensatori fissi, nella pratica si usano diversi sistemi di codifica a colori.</translation>
    </message>
    <message>
        <source>     Пленочные конденсаторы маркируют пятью цветными полосами или точками.</source>
        <translation>     I condensatori a film sono marcati con cinque fasce o punti colorati.</translation>
    </message>
    <message>
        <source>     Первые три из них вместе задают номинальную емкость, четвертая - допуск, а пятая - номинальное рабочее напряжение.</source>
        <translation>     I primi tre colori insieme danno la capacità nominale, il quarto la tolleranza e il quinto la tensione nominale di lavoro.</translation>
    </message>
    <message>
        <source>     По Публикации 62 IEC цветом кодируют номинальную индуктивность и допуск катушки; чаще всего для этого служат три или четыре кольца либо точки.</source>
        <translation>     Secondo la norma IEC 60062 (ex Pubblicazione 62), l&apos;induttanza nominale e la tolleranza di un induttore sono codificate a colori, di solito con tre o quattro fasce o punti.</translation>
    </message>
    <message>
        <source>     Первые две метки дают номинальную индуктивность в микрогенри, третья является множителем, четвертая задает допуск. Если меток три, допуск принимается равным 20%. Кольцо первой цифры бывает шире остальных.</source>
        <translation>     I primi due colori danno l&apos;induttanza nominale in microhenry, il terzo è il moltiplicatore e il quarto la tolleranza; se i colori sono solo tre, la tolleranza è ±20%. La fascia della prima cifra può essere più larga delle altre.</translation>
    </message>
    <message>
        <source>     Постоянные резисторы, маркированные по ГОСТ 175-72 и Публикации 62 IEC, несут 3, 4, 5 или 6 цветных колец.</source>
        <translation>     I resistori fissi marcati secondo la norma IEC 60062 (ex Pubblicazione 62) e la GOST 175-72 hanno 3, 4, 5 o 6 fasce colorate.</translation>
    </message>
    <message>
        <source>     Кольца сдвинуты к одному из выводов и читаются слева направо; на малогабаритных резисторах вместо этого первая полоса бывает примерно вдвое шире остальных.</source>
        <translation>     Le fasce sono raggruppate verso uno dei terminali e si leggono da sinistra a destra; sui resistori di piccole dimensioni, invece, la prima fascia può essere larga circa il doppio delle altre.</translation>
    </message>
    <message>
        <source>     Четыре кольца: две цифры номинала, множитель и допуск; пять колец: три цифры, множитель и допуск; шестое кольцо задает группу температурного коэффициента сопротивления.</source>
        <translation>     Quattro fasce: due cifre del valore, moltiplicatore e tolleranza; cinque fasce: tre cifre, moltiplicatore e tolleranza; una sesta fascia indica il coefficiente di temperatura della resistenza (TCR).</translation>
    </message>
    <message>
        <source>     Резисторы с допуском ±20% маркируют тремя кольцами: две цифры номинала в омах и множитель.</source>
        <translation>     I resistori con tolleranza ±20% hanno tre fasce: due cifre del valore in ohm e il moltiplicatore.</translation>
    </message>
    <message>
        <source>     Номинальную мощность рассеяния оценивают по размерам резистора.</source>
        <translation>     La potenza nominale di dissipazione si stima dalle dimensioni del resistore.</translation>
    </message>
    <message>
        <source>     Фирма PANASONIC маркирует резисторы четырьмя или пятью кольцами: два кольца задают цифры номинала, одно задает множитель, а последнее указывает назначение резистора или, прочитанное вместе с четвертым кольцом, дает две цифры температурного коэффициента в единицах 100 ppm/°C.</source>
        <translation>     Panasonic marca i resistori con quattro o cinque fasce: due danno le cifre del valore, una il moltiplicatore, e l&apos;ultima indica il tipo di resistore oppure, letta insieme alla quarta, dà due cifre del coefficiente di temperatura in unità di 100 ppm/°C.</translation>
    </message>
    <message>
        <source>     Фирма PHILIPS маркирует постоянные резисторы 4, 5 или 6 цветными кольцами, которые обозначают номинал, допуск и ТКС, а цвет корпуса и расположение полос несут дополнительные сведения о резисторе.</source>
        <translation>     Philips marca i resistori fissi con 4, 5 o 6 fasce colorate che indicano valore, tolleranza e TCR; il colore del corpo e la posizione delle fasce forniscono ulteriori informazioni sul resistore.</translation>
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
        <translation>Non è una resistenza</translation>
    </message>
    <message>
        <source>Это не емкость</source>
        <translation>Non è una capacità</translation>
    </message>
    <message>
        <source>Это не индуктивность</source>
        <translation>Non è un&apos;induttanza</translation>
    </message>
    <message>
        <source>Не понял значение</source>
        <translation>Valore non riconosciuto (es. 4k7, 100n, 10u)</translation>
    </message>
    <message>
        <source>Схема не кодирует «%1»</source>
        <translation>Lo schema non codifica «%1»</translation>
    </message>
    <message>
        <source>Такое сочетание не кодируется</source>
        <translation>Combinazione non codificabile</translation>
    </message>
    <message>
        <source>Вне возможностей схемы</source>
        <translation>Oltre i limiti dello schema</translation>
    </message>
    <message>
        <source>Для этой схемы поиск по номиналу недоступен</source>
        <translation>Ricerca non disponibile per questo schema</translation>
    </message>
    <message>
        <source>Номинал должен быть больше нуля</source>
        <translation>Il valore deve essere maggiore di zero</translation>
    </message>
    <message>
        <source>Два разных значения: «%1» и «%2»</source>
        <translation>Valori in conflitto: «%1» e «%2»</translation>
    </message>
    <message>
        <source>Точно не кодируется; ближайший %1 %2 (%3)</source>
        <translation>Nessun codice esatto; più vicino: %1 %2 (%3)</translation>
    </message>
    <message>
        <source>Не понял: «%1»</source>
        <translation>Non riconosciuto: «%1»</translation>
    </message>
    <message>
        <source>Слишком длинная строка</source>
        <translation>Testo troppo lungo</translation>
    </message>
    <message>
        <source>Введите значение</source>
        <translation>Inserisci un valore</translation>
    </message>
    <message>
        <source>Слишком много данных</source>
        <translation>Troppi elementi</translation>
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
        <translation>Decodifica il codice colori di resistori, condensatori e induttori.</translation>
    </message>
    <message>
        <source>Язык программы: %1.</source>
        <translation>Lingua dell&apos;interfaccia: %1.</translation>
    </message>
    <message>
        <source>Лишний аргумент: %1</source>
        <translation>Argomento inatteso: %1</translation>
    </message>
    <message>
        <source>Нет языка «%1»; есть: %2</source>
        <translation>Lingua «%1» non trovata; disponibili: %2</translation>
    </message>
    <message>
        <source>Прочитать полосы компонента на фотографии (JPEG, PNG), не открывая окна, и напечатать: в первой строке цвета полос по-английски в порядке чтения, во второй результат, как его копирует Ctrl+C, в следующих результаты других возможных прочтений, от более вероятного к менее вероятному.</source>
        <translation>Leggere le fasce di un componente in una foto (JPEG, PNG) senza aprire la finestra e stampare: nella prima riga i colori delle fasce in inglese nell’ordine di lettura, nella seconda il risultato come lo copia Ctrl+C, nelle successive i risultati di altre letture possibili, dalla più probabile alla meno probabile.</translation>
    </message>
    <message>
        <source>Для --read-photo: где на фотографии лежит компонент, от вывода до вывода, в точках фотографии. Без этого компонент ищется по всей фотографии.</source>
        <translation>Con --read-photo: dove si trova il componente nella foto, da reoforo a reoforo, in pixel della foto. Senza questa opzione il componente viene cercato in tutta la foto.</translation>
    </message>
    <message>
        <source>Код завершения с --read-photo: 0 — прочитано, 1 — компонент не найден, 2 — файл не читается или параметр неверен.</source>
        <translation>Codice di uscita con --read-photo: 0 letto, 1 nessun componente trovato, 2 file illeggibile o opzione non valida.</translation>
    </message>
    <message>
        <source>--line задаётся только вместе с --read-photo</source>
        <translation>--line si usa solo insieme a --read-photo</translation>
    </message>
    <message>
        <source>--line: нужны четыре числа X1,Y1,X2,Y2, концы компонента в точках фотографии, а не «%1»</source>
        <translation>--line: servono quattro numeri X1,Y1,X2,Y2, gli estremi del componente in pixel della foto, non «%1»</translation>
    </message>
    <message>
        <source>--line выходит за пределы фотографии (%1 × %2)</source>
        <translation>--line esce dalla foto (%1 × %2)</translation>
    </message>
    <message>
        <source>На фотографии не найден компонент</source>
        <translation>Nessun componente trovato nella foto</translation>
    </message>
    <message>
        <source>Показать окно так, как оно устроено для телефона: в один столбец, с крупными элементами.</source>
        <translation>Mostra la finestra come è disposta per un telefono: in una colonna, con controlli grandi.</translation>
    </message>
</context>
</TS>
