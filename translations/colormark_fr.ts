<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="ru">
<context>
    <name>Hint</name>
    <message>
        <source>С другого конца: %1 (%2)</source>
        <translation>Dans l’autre sens&#x202f;: %1 (%2)</translation>
    </message>
    <message>
        <source>Нет в рядах E3–E192</source>
        <translation>Hors séries E3–E192</translation>
    </message>
    <message>
        <source>Ряд %1; нет в ряду %2</source>
        <translation>Série %1&#x202f;; hors série %2</translation>
    </message>
    <message>
        <source>Ряд %1</source>
        <translation>Série %1</translation>
    </message>
</context>
<context>
    <name>Marking</name>
    <message>
        <source>Резистор</source>
        <translation>Résistance</translation>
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
        <translation>Condensateur</translation>
    </message>
    <message>
        <source>1 вариант</source>
        <translation>tantale goutte</translation>
    </message>
    <message>
        <source>2 вариант</source>
        <translation>céramique, 3 à 6 bandes</translation>
    </message>
    <message>
        <source>3 вариант</source>
        <translation>valeur E12 en une bande</translation>
    </message>
    <message>
        <source>Пленочный (5 пол.)</source>
        <translation>film, 5 bandes</translation>
    </message>
    <message>
        <source>Индуктивность</source>
        <translation>Inductance</translation>
    </message>
    <message>
        <source>Публикация 62 IEC</source>
        <translation>IEC 60062</translation>
    </message>
    <message>
        <source>Не определено</source>
        <translation>non défini</translation>
    </message>
    <message>
        <source>%1  %2</source>
        <comment>two items of a result on one line</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Серебристый</source>
        <translation>Argent</translation>
    </message>
    <message>
        <source>Золотистый</source>
        <translation>Or</translation>
    </message>
    <message>
        <source>Черный</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Коричневый</source>
        <translation>Marron</translation>
    </message>
    <message>
        <source>Красный</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Оранжевый</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Желтый</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Зеленый</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Голубой</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Фиолетовый</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Серый</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Белый</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Розовый</source>
        <translation>Rose</translation>
    </message>
    <message>
        <source>1-я цифра</source>
        <translation>1er chiffre</translation>
    </message>
    <message>
        <source>2-я цифра</source>
        <translation>2e chiffre</translation>
    </message>
    <message>
        <source>Множитель</source>
        <translation>Multiplicateur</translation>
    </message>
    <message>
        <source>Напряжение</source>
        <translation>Tension</translation>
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
        <translation>3e chiffre</translation>
    </message>
    <message>
        <source>Допуск</source>
        <translation>Tolérance</translation>
    </message>
    <message>
        <source>ТКE</source>
        <translation>CT</translation>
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
        <translation>Groupe CT&#x202f;: </translation>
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
        <translation>1er et 2e chiffres</translation>
    </message>
    <message>
        <source>Допуск:  </source>
        <translation>Tolérance&#x202f;: </translation>
    </message>
    <message>
        <source>пФ</source>
        <translation>pF</translation>
    </message>
    <message>
        <source>Комбинация трех колец</source>
        <translation>Valeur (bandes 1–3)</translation>
    </message>
    <message>
        <source>Недопустимая комбинация</source>
        <translation>Combinaison invalide</translation>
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
        <translation>CT</translation>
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
        <translation>Ininflammable anti-pulse</translation>
    </message>
    <message>
        <source>Высококач. ERDAS3 для звукотехники</source>
        <translation>ERDAS3 qualité audio</translation>
    </message>
    <message>
        <source>Резистор-предохранитель</source>
        <translation>Résistance fusible</translation>
    </message>
    <message>
        <source>Назначение</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Не хватает данных</source>
        <translation>Marquage incomplet</translation>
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
        <translation>fr</translation>
    </message>
</context>
<context>
    <name>Photo</name>
    <message>
        <source>Изображение повреждено или обрезано</source>
        <translation>L’image est endommagée ou tronquée</translation>
    </message>
    <message>
        <source>Изображение слишком большое: %1 × %2</source>
        <translation>L’image est trop grande&#x202f;: %1 × %2</translation>
    </message>
    <message>
        <source>Файл не найден</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Не удалось открыть файл</source>
        <translation>Impossible d’ouvrir le fichier</translation>
    </message>
    <message>
        <source>Изображение слишком большое</source>
        <translation>L’image est trop grande</translation>
    </message>
    <message>
        <source>Файл не является изображением</source>
        <translation>Le fichier n’est pas une image</translation>
    </message>
    <message>
        <source>Файл пуст</source>
        <translation>Le fichier est vide</translation>
    </message>
    <message>
        <source>Изображения %1 здесь не читаются</source>
        <translation>Les images %1 ne sont pas lisibles ici</translation>
    </message>
    <message>
        <source>Нет изображения</source>
        <translation>Aucune image</translation>
    </message>
    <message>
        <source>Компонент на фото не найден</source>
        <translation>Aucun composant trouvé sur la photo</translation>
    </message>
    <message>
        <source>На корпусе не найдено полос</source>
        <translation>Aucune bande trouvée sur le corps</translation>
    </message>
    <message>
        <source>Полосы на корпусе не складываются в маркировку</source>
        <translation>Les bandes du corps ne forment aucun code valide</translation>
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
        <translation>Lecture d’une photo</translation>
    </message>
    <message>
        <source>Фото резистора с найденными полосами и варианты их прочтения</source>
        <translation>Photo de la résistance avec les bandes trouvées et leurs lectures possibles</translation>
    </message>
    <message>
        <source>Фото</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>Что найдено на фото</source>
        <translation>Ce qui a été trouvé sur la photo</translation>
    </message>
    <message>
        <source>Как указать корпус самому</source>
        <translation>Comment indiquer soi-même le corps</translation>
    </message>
    <message>
        <source>Варианты прочтения</source>
        <translation>Lectures possibles</translation>
    </message>
    <message>
        <source>Самый вероятный первым; выбранный вариант показывается в главном окне</source>
        <translation>La plus probable en premier&#x202f;; celle choisie s’affiche dans la fenêtre principale</translation>
    </message>
    <message>
        <source>Открыть другое фото…</source>
        <translation>Ouvrir une autre photo…</translation>
    </message>
    <message>
        <source>Выбрать другое фото резистора</source>
        <translation>Choisir une autre photo de résistance</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Закрыть окно фото</source>
        <translation>Fermer la fenêtre de la photo</translation>
    </message>
    <message>
        <source>Это не фото</source>
        <translation>Ce n’est pas une photo</translation>
    </message>
    <message>
        <source>Полосы не найдены</source>
        <translation>Aucune bande trouvée</translation>
    </message>
    <message>
        <source>Проведите линию вдоль корпуса от вывода до вывода</source>
        <translation>Tracez une ligne le long du corps, d’une patte à l’autre</translation>
    </message>
    <message>
        <source>Найден корпус; полос: %1</source>
        <translation>Corps trouvé&#x202f;; bandes&#x202f;: %1</translation>
    </message>
    <message>
        <source>Не тот корпус? Проведите линию вдоль него от вывода до вывода</source>
        <translation>Si ce n’est pas le bon corps, tracez une ligne le long du bon, d’une patte à l’autre</translation>
    </message>
</context>
<context>
    <name>TVemto</name>
    <message>
        <source>Копировать</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Скопировать номинал и цвета колец одной строкой</source>
        <translation>Copier la valeur et les couleurs des bandes sur une seule ligne</translation>
    </message>
    <message>
        <source>Подобрать цвета по номиналу…</source>
        <translation>Trouver les couleurs d’une valeur…</translation>
    </message>
    <message>
        <source>Ввести номинал и получить цвета колец</source>
        <translation>Saisir une valeur et obtenir les couleurs des bandes</translation>
    </message>
    <message>
        <source>Теория</source>
        <translation>Théorie</translation>
    </message>
    <message>
        <source>Показать или скрыть описание схемы</source>
        <translation>Afficher ou masquer la description du code</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Закрыть программу</source>
        <translation>Quitter le programme</translation>
    </message>
    <message>
        <source>Следующая схема</source>
        <translation>Code suivant</translation>
    </message>
    <message>
        <source>Выбрать следующую схему маркировки</source>
        <translation>Choisir le code de marquage suivant</translation>
    </message>
    <message>
        <source>Предыдущая схема</source>
        <translation>Code précédent</translation>
    </message>
    <message>
        <source>Выбрать предыдущую схему маркировки</source>
        <translation>Choisir le code de marquage précédent</translation>
    </message>
    <message>
        <source>Номинал</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Действия с расшифрованным номиналом</source>
        <translation>Actions sur la valeur décodée</translation>
    </message>
    <message>
        <source>Полос:</source>
        <translation>Bandes&#x202f;:</translation>
    </message>
    <message>
        <source>Число полос на корпусе</source>
        <translation>Nombre de bandes sur le corps</translation>
    </message>
    <message>
        <source>Вариант:</source>
        <translation>Code&#x202f;:</translation>
    </message>
    <message>
        <source>Подпись списка схем маркировки</source>
        <translation>Intitulé de la liste des codes de marquage</translation>
    </message>
    <message>
        <source>Значение цвета кольца</source>
        <translation>Signification de la couleur de la bande</translation>
    </message>
    <message>
        <source>Рисунок корпуса</source>
        <translation>Dessin du corps</translation>
    </message>
    <message>
        <source>Корпус компонента с кольцами выбранных цветов</source>
        <translation>Le corps du composant, avec ses bandes aux couleurs choisies</translation>
    </message>
    <message>
        <source>кол-во корпусов:</source>
        <translation>Formes de corps&#x202f;:</translation>
    </message>
    <message>
        <source>Сколько вариантов корпуса есть у схемы</source>
        <translation>Nombre de formes de corps prévues pour ce code</translation>
    </message>
    <message>
        <source>Число полос</source>
        <translation>Nombre de bandes</translation>
    </message>
    <message>
        <source>Стрелки вверх и вниз меняют число полос</source>
        <translation>Changer le nombre de bandes avec les touches fléchées haut et bas</translation>
    </message>
    <message>
        <source> Получился номинал: </source>
        <translation> Valeur décodée </translation>
    </message>
    <message>
        <source>Получился номинал</source>
        <translation>Valeur décodée</translation>
    </message>
    <message>
        <source>Расшифровка маркировки</source>
        <translation>Marquage décodé</translation>
    </message>
    <message>
        <source>Номинал с единицей и параметрами, расшифрованный по цветам колец</source>
        <translation>La valeur avec son unité et ses caractéristiques, décodée d’après les couleurs des bandes</translation>
    </message>
    <message>
        <source>Показать описание схемы вместо колец</source>
        <translation>Afficher la description du code à la place des bandes</translation>
    </message>
    <message>
        <source>Описание выбранной схемы маркировки</source>
        <translation>Description du code de marquage choisi</translation>
    </message>
    <message>
        <source>Вариант маркировки</source>
        <translation>Code de marquage</translation>
    </message>
    <message>
        <source>Группа компонентов и схема маркировки</source>
        <translation>Type de composant et code de marquage</translation>
    </message>
    <message>
        <source>Кольцо 1</source>
        <translation>Bande 1</translation>
    </message>
    <message>
        <source>Цвет кольца</source>
        <translation>Couleur de la bande</translation>
    </message>
    <message>
        <source>Кольцо 1, шаг</source>
        <translation>Bande 1 (flèches)</translation>
    </message>
    <message>
        <source>Стрелки вверх и вниз выбирают цвет кольца</source>
        <translation>Choisir la couleur de la bande avec les touches fléchées haut et bas</translation>
    </message>
    <message>
        <source>Кольцо 2</source>
        <translation>Bande 2</translation>
    </message>
    <message>
        <source>Кольцо 2, шаг</source>
        <translation>Bande 2 (flèches)</translation>
    </message>
    <message>
        <source>Кольцо 3, шаг</source>
        <translation>Bande 3 (flèches)</translation>
    </message>
    <message>
        <source>Кольцо 3</source>
        <translation>Bande 3</translation>
    </message>
    <message>
        <source>Кольцо 4, шаг</source>
        <translation>Bande 4 (flèches)</translation>
    </message>
    <message>
        <source>Кольцо 4</source>
        <translation>Bande 4</translation>
    </message>
    <message>
        <source>Кольцо 5</source>
        <translation>Bande 5</translation>
    </message>
    <message>
        <source>Кольцо 5, шаг</source>
        <translation>Bande 5 (flèches)</translation>
    </message>
    <message>
        <source>Кольцо 6</source>
        <translation>Bande 6</translation>
    </message>
    <message>
        <source>Кольцо 6, шаг</source>
        <translation>Bande 6 (flèches)</translation>
    </message>
    <message>
        <source>Вариант корпуса</source>
        <translation>Forme du corps</translation>
    </message>
    <message>
        <source>Стрелки вверх и вниз выбирают корпус</source>
        <translation>Choisir la forme du corps avec les touches fléchées haut et bas</translation>
    </message>
    <message>
        <source>Цветовая маркировка компонентов</source>
        <translation>Codes couleur des composants</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <comment>a component group and one of its marking schemes</comment>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Цвет кольца «%1»</source>
        <translation>Couleur de la bande «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>%1 (стрелки)</source>
        <translation>%1 (flèches)</translation>
    </message>
    <message>
        <source>Вариантов корпусов: </source>
        <translation>Formes de corps&#x202f;: </translation>
    </message>
    <message>
        <source>Полос: </source>
        <translation>Bandes&#x202f;: </translation>
    </message>
    <message>
        <source>Корпус %1 из %2</source>
        <translation>Forme %1 sur %2</translation>
    </message>
    <message>
        <source>Кольцо %1</source>
        <translation>Bande %1</translation>
    </message>
    <message>
        <source>%1: в этой схеме не используется</source>
        <translation>%1&#x202f;: inutilisée dans ce code</translation>
    </message>
    <message>
        <source>%1 — %2: не участвует при %3 полосах</source>
        <translation>%1 — %2&#x202f;: inutilisée avec %3 bandes</translation>
    </message>
    <message>
        <source>например 4k7 5% или 470R</source>
        <translation>ex. 4k7 5 % ou 470R</translation>
    </message>
    <message>
        <source>например 10u или 4,7 мкГн</source>
        <translation>ex. 10u ou 4,7 µH</translation>
    </message>
    <message>
        <source>например 100n или 4,7 пФ</source>
        <translation>ex. 100n ou 4,7 pF</translation>
    </message>
    <message>
        <source>Номинал для подбора цветов</source>
        <translation>Valeur à coder en couleurs</translation>
    </message>
    <message>
        <source>Введите номинал: Enter подбирает цвета колец, Esc закрывает</source>
        <translation>Saisissez une valeur&#x202f;: Entrée règle les couleurs des bandes, Échap ferme</translation>
    </message>
    <message>
        <source>Подсказка к номиналу: стандартный ряд, чтение с другого конца</source>
        <translation>Note sur la valeur&#x202f;: sa série E ou sa lecture dans l’autre sens</translation>
    </message>
    <message>
        <source>Прочитать с фото…</source>
        <translation>Lire sur une photo…</translation>
    </message>
    <message>
        <source>Открыть фото резистора и прочитать цвета полос</source>
        <translation>Ouvrir la photo d’une résistance et lire les couleurs des bandes</translation>
    </message>
    <message>
        <source>Вставить фото</source>
        <translation>Coller une photo</translation>
    </message>
    <message>
        <source>Прочитать цвета полос с картинки из буфера обмена</source>
        <translation>Lire les couleurs des bandes sur une image du presse-papiers</translation>
    </message>
    <message>
        <source>Фото (%1)</source>
        <translation>Photos (%1)</translation>
    </message>
    <message>
        <source>Все файлы (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Фото резистора</source>
        <translation>Photo d’une résistance</translation>
    </message>
    <message>
        <source>%1:</source>
        <comment>a band&apos;s caption above its meaning</comment>
        <translation>%1&#x202f;:</translation>
    </message>
    <message>
        <source>%1 — %2: %3</source>
        <comment>a band&apos;s tip: the band, its caption, its meaning</comment>
        <translation>%1 — %2&#x202f;: %3</translation>
    </message>
    <message>
        <source>Номинал…</source>
        <translation>Valeur…</translation>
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
        <translation>Source&#xa0;: «&#xa0;Marquage des composants électroniques&#xa0;» (en russe), Moscou, Dodeka, 1999.</translation>
    </message>
    <message>
        <source>     Если кольцо допуска черное, то у конденсаторов емкостью меньше 10 пФ допуск равен ±2 пФ, а если коричневое, то ±0,1 пФ.</source>
        <translation>     Sur les condensateurs de moins de 10&#xa0;pF, une bande de tolérance noire signifie ±2&#xa0;pF et une bande marron ±0,1&#xa0;pF.</translation>
    </message>
    <message>
        <source>     Для постоянных конденсаторов на практике применяют несколько разных способов цветовой маркировки.</source>
        <translation>     En pratique, les condensateurs fixes sont marqués en couleur de plusieurs façons différentes.</translation>
    </message>
    <message>
        <source>     Пленочные конденсаторы маркируют пятью цветными полосами или точками.</source>
        <translation>     Les condensateurs à film sont marqués de cinq bandes ou points de couleur.</translation>
    </message>
    <message>
        <source>     Первые три из них вместе задают номинальную емкость, четвертая - допуск, а пятая - номинальное рабочее напряжение.</source>
        <translation>     Les trois premières marques donnent ensemble la capacité nominale, la quatrième la tolérance et la cinquième la tension nominale.</translation>
    </message>
    <message>
        <source>     По Публикации 62 IEC цветом кодируют номинальную индуктивность и допуск катушки; чаще всего для этого служат три или четыре кольца либо точки.</source>
        <translation>     Selon la norme IEC 60062 (anciennement Publication 62), l’inductance et la tolérance d’une bobine sont codées en couleur, le plus souvent par trois ou quatre bandes ou points.</translation>
    </message>
    <message>
        <source>     Первые две метки дают номинальную индуктивность в микрогенри, третья является множителем, четвертая задает допуск. Если меток три, допуск принимается равным 20%. Кольцо первой цифры бывает шире остальных.</source>
        <translation>     Les deux premières marques donnent l’inductance en microhenrys, la troisième est le multiplicateur et la quatrième la tolérance&#xa0;; avec trois marques seulement, la tolérance est de ±20&#xa0;%. La bande du premier chiffre est parfois plus large que les autres.</translation>
    </message>
    <message>
        <source>     Постоянные резисторы, маркированные по ГОСТ 175-72 и Публикации 62 IEC, несут 3, 4, 5 или 6 цветных колец.</source>
        <translation>     Les résistances fixes marquées selon les normes IEC 60062 (anciennement Publication 62) et GOST 175-72 portent 3, 4, 5 ou 6 bandes de couleur.</translation>
    </message>
    <message>
        <source>     Кольца сдвинуты к одному из выводов и читаются слева направо; на малогабаритных резисторах вместо этого первая полоса бывает примерно вдвое шире остальных.</source>
        <translation>     Les bandes sont décalées vers l’une des extrémités et se lisent de gauche à droite&#xa0;; sur les petites résistances, c’est parfois la première bande, environ deux fois plus large que les autres, qui indique le sens de lecture.</translation>
    </message>
    <message>
        <source>     Четыре кольца: две цифры номинала, множитель и допуск; пять колец: три цифры, множитель и допуск; шестое кольцо задает группу температурного коэффициента сопротивления.</source>
        <translation>     Quatre bandes&#xa0;: deux chiffres de la valeur, le multiplicateur et la tolérance&#xa0;; cinq bandes&#xa0;: trois chiffres, le multiplicateur et la tolérance&#xa0;; une sixième bande indique le coefficient de température (CT).</translation>
    </message>
    <message>
        <source>     Резисторы с допуском ±20% маркируют тремя кольцами: две цифры номинала в омах и множитель.</source>
        <translation>     Les résistances à ±20&#xa0;% de tolérance n’ont que trois bandes&#xa0;: deux chiffres de la valeur en ohms et le multiplicateur.</translation>
    </message>
    <message>
        <source>     Номинальную мощность рассеяния оценивают по размерам резистора.</source>
        <translation>     La puissance nominale s’estime d’après la taille de la résistance.</translation>
    </message>
    <message>
        <source>     Фирма PANASONIC маркирует резисторы четырьмя или пятью кольцами: два кольца задают цифры номинала, одно задает множитель, а последнее указывает назначение резистора или, прочитанное вместе с четвертым кольцом, дает две цифры температурного коэффициента в единицах 100 ppm/°C.</source>
        <translation>     Panasonic marque ses résistances de quatre ou cinq bandes&#xa0;: deux donnent les chiffres de la valeur, une le multiplicateur, et la dernière indique le type de résistance ou, lue avec la quatrième, donne deux chiffres du coefficient de température en unités de 100&#xa0;ppm/°C.</translation>
    </message>
    <message>
        <source>     Фирма PHILIPS маркирует постоянные резисторы 4, 5 или 6 цветными кольцами, которые обозначают номинал, допуск и ТКС, а цвет корпуса и расположение полос несут дополнительные сведения о резисторе.</source>
        <translation>     Philips marque ses résistances fixes de 4, 5 ou 6 bandes de couleur qui indiquent la valeur, la tolérance et le CT&#xa0;; la couleur du corps et la position des bandes donnent des indications supplémentaires sur la résistance.</translation>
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
        <translation> ppm/°C</translation>
    </message>
</context>
<context>
    <name>ValueEntry</name>
    <message>
        <source>Это не сопротивление</source>
        <translation>Pas une valeur de résistance</translation>
    </message>
    <message>
        <source>Это не емкость</source>
        <translation>Pas une valeur de capacité</translation>
    </message>
    <message>
        <source>Это не индуктивность</source>
        <translation>Pas une valeur d’inductance</translation>
    </message>
    <message>
        <source>Не понял значение</source>
        <translation>Valeur non reconnue (ex. 4k7, 100n, 10u)</translation>
    </message>
    <message>
        <source>Схема не кодирует «%1»</source>
        <translation>Ce code ne prévoit pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Такое сочетание не кодируется</source>
        <translation>Combinaison sans code</translation>
    </message>
    <message>
        <source>Вне возможностей схемы</source>
        <translation>Hors plage pour ce code</translation>
    </message>
    <message>
        <source>Для этой схемы поиск по номиналу недоступен</source>
        <translation>Pas de recherche par valeur pour ce code</translation>
    </message>
    <message>
        <source>Номинал должен быть больше нуля</source>
        <translation>La valeur doit être supérieure à zéro</translation>
    </message>
    <message>
        <source>Два разных значения: «%1» и «%2»</source>
        <translation>Valeurs contradictoires&#x202f;: «&#xa0;%1&#xa0;» et «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>Точно не кодируется; ближайший %1 %2 (%3)</source>
        <translation>Valeur la plus proche&#x202f;: %1 %2 (%3)</translation>
    </message>
    <message>
        <source>Не понял: «%1»</source>
        <translation>Non reconnu&#x202f;: «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Слишком длинная строка</source>
        <translation>Texte trop long</translation>
    </message>
    <message>
        <source>Введите значение</source>
        <translation>Saisissez une valeur</translation>
    </message>
    <message>
        <source>Слишком много данных</source>
        <translation>Trop d’éléments</translation>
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
        <translation>Décode le marquage couleur des résistances, condensateurs et inductances.</translation>
    </message>
    <message>
        <source>Язык программы: %1.</source>
        <translation>Langue de l’interface&#x202f;: %1.</translation>
    </message>
    <message>
        <source>Лишний аргумент: %1</source>
        <translation>Argument inattendu&#x202f;: %1</translation>
    </message>
    <message>
        <source>Нет языка «%1»; есть: %2</source>
        <translation>Langue «&#xa0;%1&#xa0;» non disponible&#x202f;; disponibles&#x202f;: %2</translation>
    </message>
    <message>
        <source>Прочитать полосы компонента на фотографии (JPEG, PNG), не открывая окна, и напечатать: в первой строке цвета полос по-английски в порядке чтения, во второй результат, как его копирует Ctrl+C, в следующих результаты других возможных прочтений, от более вероятного к менее вероятному.</source>
        <translation>Lire les bandes d’un composant sur une photo (JPEG, PNG) sans ouvrir la fenêtre, et afficher&#x202f;: à la première ligne les couleurs des bandes en anglais dans l’ordre de lecture, à la deuxième le résultat tel que Ctrl+C le copie, aux suivantes les résultats des autres lectures possibles, de la plus probable à la moins probable.</translation>
    </message>
    <message>
        <source>Для --read-photo: где на фотографии лежит компонент, от вывода до вывода, в точках фотографии. Без этого компонент ищется по всей фотографии.</source>
        <translation>Avec --read-photo&#x202f;: où se trouve le composant sur la photo, d’une patte à l’autre, en pixels de la photo. Sans cette option, le composant est cherché dans toute la photo.</translation>
    </message>
    <message>
        <source>Код завершения с --read-photo: 0 — прочитано, 1 — компонент не найден, 2 — файл не читается или параметр неверен.</source>
        <translation>Code de sortie avec --read-photo&#x202f;: 0 lu, 1 aucun composant trouvé, 2 fichier illisible ou option incorrecte.</translation>
    </message>
    <message>
        <source>--line задаётся только вместе с --read-photo</source>
        <translation>--line ne s’emploie qu’avec --read-photo</translation>
    </message>
    <message>
        <source>--line: нужны четыре числа X1,Y1,X2,Y2, концы компонента в точках фотографии, а не «%1»</source>
        <translation>--line&#x202f;: il faut quatre nombres X1,Y1,X2,Y2, les extrémités du composant en pixels de la photo, et non «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>--line выходит за пределы фотографии (%1 × %2)</source>
        <translation>--line sort de la photo (%1 × %2)</translation>
    </message>
    <message>
        <source>На фотографии не найден компонент</source>
        <translation>Aucun composant trouvé sur la photo</translation>
    </message>
    <message>
        <source>Показать окно так, как оно устроено для телефона: в один столбец, с крупными элементами.</source>
        <translation>Afficher la fenêtre telle qu’elle est disposée pour un téléphone&#x202f;: en une colonne, avec de grandes commandes.</translation>
    </message>
</context>
</TS>
