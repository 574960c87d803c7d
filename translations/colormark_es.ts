<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="ru">
<context>
    <name>Hint</name>
    <message>
        <source>С другого конца: %1 (%2)</source>
        <translation>Desde el otro extremo: %1 (%2)</translation>
    </message>
    <message>
        <source>Нет в рядах E3–E192</source>
        <translation>Fuera de las series E3–E192</translation>
    </message>
    <message>
        <source>Ряд %1; нет в ряду %2</source>
        <translation>Serie %1; no está en %2</translation>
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
        <translation>Resistencia</translation>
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
        <translation>Condensador</translation>
    </message>
    <message>
        <source>1 вариант</source>
        <translation>gota de tantalio</translation>
    </message>
    <message>
        <source>2 вариант</source>
        <translation>cerámico, 3–6 bandas</translation>
    </message>
    <message>
        <source>3 вариант</source>
        <translation>valor E12 en una banda</translation>
    </message>
    <message>
        <source>Пленочный (5 пол.)</source>
        <translation>película, 5 bandas</translation>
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
        <translation>sin definir</translation>
    </message>
    <message>
        <source>%1  %2</source>
        <comment>two items of a result on one line</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Серебристый</source>
        <translation>Plateado</translation>
    </message>
    <message>
        <source>Золотистый</source>
        <translation>Dorado</translation>
    </message>
    <message>
        <source>Черный</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Коричневый</source>
        <translation>Marrón</translation>
    </message>
    <message>
        <source>Красный</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Оранжевый</source>
        <translation>Naranja</translation>
    </message>
    <message>
        <source>Желтый</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Зеленый</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Голубой</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Фиолетовый</source>
        <translation>Violeta</translation>
    </message>
    <message>
        <source>Серый</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Белый</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Розовый</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>1-я цифра</source>
        <translation>1.er dígito</translation>
    </message>
    <message>
        <source>2-я цифра</source>
        <translation>2.º dígito</translation>
    </message>
    <message>
        <source>Множитель</source>
        <translation>Multiplicador</translation>
    </message>
    <message>
        <source>Напряжение</source>
        <translation>Tensión</translation>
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
        <translation>3.er dígito</translation>
    </message>
    <message>
        <source>Допуск</source>
        <translation>Tolerancia</translation>
    </message>
    <message>
        <source>ТКE</source>
        <translation>Coef. temp.</translation>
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
        <translation>Coef. temp.: </translation>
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
        <translation>1.er y 2.º dígitos</translation>
    </message>
    <message>
        <source>Допуск:  </source>
        <translation>Tolerancia: </translation>
    </message>
    <message>
        <source>пФ</source>
        <translation>pF</translation>
    </message>
    <message>
        <source>Комбинация трех колец</source>
        <translation>Valor (bandas 1–3)</translation>
    </message>
    <message>
        <source>Недопустимая комбинация</source>
        <translation>Combinación no válida</translation>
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
        <translation>Coef. temp.</translation>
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
        <translation>Ignífuga ANTI-PULSE</translation>
    </message>
    <message>
        <source>Высококач. ERDAS3 для звукотехники</source>
        <translation>ERDAS3 para audio</translation>
    </message>
    <message>
        <source>Резистор-предохранитель</source>
        <translation>Resistencia fusible</translation>
    </message>
    <message>
        <source>Назначение</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Не хватает данных</source>
        <translation>Marcado incompleto</translation>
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
        <translation>es</translation>
    </message>
</context>
<context>
    <name>Photo</name>
    <message>
        <source>Изображение повреждено или обрезано</source>
        <translation>La imagen está dañada o incompleta</translation>
    </message>
    <message>
        <source>Изображение слишком большое: %1 × %2</source>
        <translation>La imagen es demasiado grande: %1 × %2</translation>
    </message>
    <message>
        <source>Файл не найден</source>
        <translation>No se encontró el archivo</translation>
    </message>
    <message>
        <source>Не удалось открыть файл</source>
        <translation>No se pudo abrir el archivo</translation>
    </message>
    <message>
        <source>Изображение слишком большое</source>
        <translation>La imagen es demasiado grande</translation>
    </message>
    <message>
        <source>Файл не является изображением</source>
        <translation>El archivo no es una imagen</translation>
    </message>
    <message>
        <source>Файл пуст</source>
        <translation>El archivo está vacío</translation>
    </message>
    <message>
        <source>Изображения %1 здесь не читаются</source>
        <translation>Las imágenes %1 no se pueden leer aquí</translation>
    </message>
    <message>
        <source>Нет изображения</source>
        <translation>No hay imagen</translation>
    </message>
    <message>
        <source>Компонент на фото не найден</source>
        <translation>No se encontró ningún componente en la foto</translation>
    </message>
    <message>
        <source>На корпусе не найдено полос</source>
        <translation>No se encontraron bandas en el cuerpo</translation>
    </message>
    <message>
        <source>Полосы на корпусе не складываются в маркировку</source>
        <translation>Las bandas del cuerpo no forman un código válido</translation>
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
        <translation>Lectura de una foto</translation>
    </message>
    <message>
        <source>Фото резистора с найденными полосами и варианты их прочтения</source>
        <translation>Foto de la resistencia con las bandas encontradas y sus lecturas posibles</translation>
    </message>
    <message>
        <source>Фото</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Что найдено на фото</source>
        <translation>Lo que se encontró en la foto</translation>
    </message>
    <message>
        <source>Как указать корпус самому</source>
        <translation>Cómo indicar el cuerpo a mano</translation>
    </message>
    <message>
        <source>Варианты прочтения</source>
        <translation>Lecturas posibles</translation>
    </message>
    <message>
        <source>Самый вероятный первым; выбранный вариант показывается в главном окне</source>
        <translation>La más probable primero; la elegida se muestra en la ventana principal</translation>
    </message>
    <message>
        <source>Открыть другое фото…</source>
        <translation>Abrir otra foto…</translation>
    </message>
    <message>
        <source>Выбрать другое фото резистора</source>
        <translation>Elegir otra foto de una resistencia</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Закрыть окно фото</source>
        <translation>Cerrar la ventana de la foto</translation>
    </message>
    <message>
        <source>Это не фото</source>
        <translation>No es una foto</translation>
    </message>
    <message>
        <source>Полосы не найдены</source>
        <translation>No se encontraron bandas</translation>
    </message>
    <message>
        <source>Проведите линию вдоль корпуса от вывода до вывода</source>
        <translation>Trace una línea a lo largo del cuerpo, de terminal a terminal</translation>
    </message>
    <message>
        <source>Найден корпус; полос: %1</source>
        <translation>Cuerpo encontrado; bandas: %1</translation>
    </message>
    <message>
        <source>Не тот корпус? Проведите линию вдоль него от вывода до вывода</source>
        <translation>¿Cuerpo equivocado? Trace una línea a lo largo del correcto, de terminal a terminal</translation>
    </message>
</context>
<context>
    <name>TVemto</name>
    <message>
        <source>Копировать</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Скопировать номинал и цвета колец одной строкой</source>
        <translation>Copiar el valor y los colores de las bandas en una sola línea</translation>
    </message>
    <message>
        <source>Подобрать цвета по номиналу…</source>
        <translation>Buscar colores por valor…</translation>
    </message>
    <message>
        <source>Ввести номинал и получить цвета колец</source>
        <translation>Escribir un valor y obtener los colores de las bandas</translation>
    </message>
    <message>
        <source>Теория</source>
        <translation>Teoría</translation>
    </message>
    <message>
        <source>Показать или скрыть описание схемы</source>
        <translation>Mostrar u ocultar la descripción del código</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Закрыть программу</source>
        <translation>Cerrar el programa</translation>
    </message>
    <message>
        <source>Следующая схема</source>
        <translation>Código siguiente</translation>
    </message>
    <message>
        <source>Выбрать следующую схему маркировки</source>
        <translation>Elegir el siguiente código de colores</translation>
    </message>
    <message>
        <source>Предыдущая схема</source>
        <translation>Código anterior</translation>
    </message>
    <message>
        <source>Выбрать предыдущую схему маркировки</source>
        <translation>Elegir el código de colores anterior</translation>
    </message>
    <message>
        <source>Номинал</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Действия с расшифрованным номиналом</source>
        <translation>Acciones con el valor decodificado</translation>
    </message>
    <message>
        <source>Полос:</source>
        <translation>Bandas:</translation>
    </message>
    <message>
        <source>Число полос на корпусе</source>
        <translation>Número de bandas en el cuerpo</translation>
    </message>
    <message>
        <source>Вариант:</source>
        <translation>Código:</translation>
    </message>
    <message>
        <source>Подпись списка схем маркировки</source>
        <translation>Etiqueta de la lista de códigos de colores</translation>
    </message>
    <message>
        <source>Значение цвета кольца</source>
        <translation>Significado del color de la banda</translation>
    </message>
    <message>
        <source>Рисунок корпуса</source>
        <translation>Dibujo del cuerpo</translation>
    </message>
    <message>
        <source>Корпус компонента с кольцами выбранных цветов</source>
        <translation>El cuerpo del componente con sus bandas en los colores elegidos</translation>
    </message>
    <message>
        <source>кол-во корпусов:</source>
        <translation>Tipos de cuerpo:</translation>
    </message>
    <message>
        <source>Сколько вариантов корпуса есть у схемы</source>
        <translation>Cuántos tipos de cuerpo tiene el código</translation>
    </message>
    <message>
        <source>Число полос</source>
        <translation>Número de bandas</translation>
    </message>
    <message>
        <source>Стрелки вверх и вниз меняют число полос</source>
        <translation>Las flechas arriba y abajo cambian el número de bandas</translation>
    </message>
    <message>
        <source> Получился номинал: </source>
        <translation> Valor decodificado </translation>
    </message>
    <message>
        <source>Получился номинал</source>
        <translation>Valor decodificado</translation>
    </message>
    <message>
        <source>Расшифровка маркировки</source>
        <translation>Lectura del código de colores</translation>
    </message>
    <message>
        <source>Номинал с единицей и параметрами, расшифрованный по цветам колец</source>
        <translation>El valor con su unidad y sus parámetros, decodificado a partir de los colores de las bandas</translation>
    </message>
    <message>
        <source>Показать описание схемы вместо колец</source>
        <translation>Mostrar la descripción del código en lugar de las bandas</translation>
    </message>
    <message>
        <source>Описание выбранной схемы маркировки</source>
        <translation>Descripción del código de colores elegido</translation>
    </message>
    <message>
        <source>Вариант маркировки</source>
        <translation>Código de colores</translation>
    </message>
    <message>
        <source>Группа компонентов и схема маркировки</source>
        <translation>Tipo de componente y código de colores</translation>
    </message>
    <message>
        <source>Кольцо 1</source>
        <translation>Banda 1</translation>
    </message>
    <message>
        <source>Цвет кольца</source>
        <translation>Color de la banda</translation>
    </message>
    <message>
        <source>Кольцо 1, шаг</source>
        <translation>Banda 1 (flechas)</translation>
    </message>
    <message>
        <source>Стрелки вверх и вниз выбирают цвет кольца</source>
        <translation>Las flechas arriba y abajo cambian el color de la banda</translation>
    </message>
    <message>
        <source>Кольцо 2</source>
        <translation>Banda 2</translation>
    </message>
    <message>
        <source>Кольцо 2, шаг</source>
        <translation>Banda 2 (flechas)</translation>
    </message>
    <message>
        <source>Кольцо 3, шаг</source>
        <translation>Banda 3 (flechas)</translation>
    </message>
    <message>
        <source>Кольцо 3</source>
        <translation>Banda 3</translation>
    </message>
    <message>
        <source>Кольцо 4, шаг</source>
        <translation>Banda 4 (flechas)</translation>
    </message>
    <message>
        <source>Кольцо 4</source>
        <translation>Banda 4</translation>
    </message>
    <message>
        <source>Кольцо 5</source>
        <translation>Banda 5</translation>
    </message>
    <message>
        <source>Кольцо 5, шаг</source>
        <translation>Banda 5 (flechas)</translation>
    </message>
    <message>
        <source>Кольцо 6</source>
        <translation>Banda 6</translation>
    </message>
    <message>
        <source>Кольцо 6, шаг</source>
        <translation>Banda 6 (flechas)</translation>
    </message>
    <message>
        <source>Вариант корпуса</source>
        <translation>Tipo de cuerpo</translation>
    </message>
    <message>
        <source>Стрелки вверх и вниз выбирают корпус</source>
        <translation>Las flechas arriba y abajo cambian el tipo de cuerpo</translation>
    </message>
    <message>
        <source>Цветовая маркировка компонентов</source>
        <translation>Códigos de colores de componentes</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <comment>a component group and one of its marking schemes</comment>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Цвет кольца «%1»</source>
        <translation>Color de la banda «%1»</translation>
    </message>
    <message>
        <source>%1 (стрелки)</source>
        <translation>%1 (flechas)</translation>
    </message>
    <message>
        <source>Вариантов корпусов: </source>
        <translation>Tipos de cuerpo: </translation>
    </message>
    <message>
        <source>Полос: </source>
        <translation>Bandas: </translation>
    </message>
    <message>
        <source>Корпус %1 из %2</source>
        <translation>Tipo de cuerpo %1 de %2</translation>
    </message>
    <message>
        <source>Кольцо %1</source>
        <translation>Banda %1</translation>
    </message>
    <message>
        <source>%1: в этой схеме не используется</source>
        <translation>%1: no se usa en este código</translation>
    </message>
    <message>
        <source>%1 — %2: не участвует при %3 полосах</source>
        <translation>%1 — %2: no se usa con %3 bandas</translation>
    </message>
    <message>
        <source>например 4k7 5% или 470R</source>
        <translation>p. ej. 4k7 5% o 470R</translation>
    </message>
    <message>
        <source>например 10u или 4,7 мкГн</source>
        <translation>p. ej. 10u o 4,7 µH</translation>
    </message>
    <message>
        <source>например 100n или 4,7 пФ</source>
        <translation>p. ej. 100n o 4,7 pF</translation>
    </message>
    <message>
        <source>Номинал для подбора цветов</source>
        <translation>Valor para buscar los colores</translation>
    </message>
    <message>
        <source>Введите номинал: Enter подбирает цвета колец, Esc закрывает</source>
        <translation>Escriba un valor: Enter aplica los colores de las bandas y Esc cierra</translation>
    </message>
    <message>
        <source>Подсказка к номиналу: стандартный ряд, чтение с другого конца</source>
        <translation>Nota sobre el valor: su serie E o su lectura desde el otro extremo</translation>
    </message>
    <message>
        <source>Прочитать с фото…</source>
        <translation>Leer de una foto…</translation>
    </message>
    <message>
        <source>Открыть фото резистора и прочитать цвета полос</source>
        <translation>Abrir la foto de una resistencia y leer los colores de las bandas</translation>
    </message>
    <message>
        <source>Вставить фото</source>
        <translation>Pegar una foto</translation>
    </message>
    <message>
        <source>Прочитать цвета полос с картинки из буфера обмена</source>
        <translation>Leer los colores de las bandas de una imagen del portapapeles</translation>
    </message>
    <message>
        <source>Фото (%1)</source>
        <translation>Fotos (%1)</translation>
    </message>
    <message>
        <source>Все файлы (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Фото резистора</source>
        <translation>Foto de una resistencia</translation>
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
        <translation>Valor…</translation>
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
        <translation>Fuente: «Marcado de componentes electrónicos» (en ruso). Moscú: Dodeka, 1999.</translation>
    </message>
    <message>
        <source>     Если кольцо допуска черное, то у конденсаторов емкостью меньше 10 пФ допуск равен ±2 пФ, а если коричневое, то ±0,1 пФ.</source>
        <translation>     En los condensadores de menos de 10 pF, una banda de tolerancia negra significa ±2 pF y una marrón, ±0,1 pF.</translation>
    </message>
    <message>
        <source>     Для постоянных конденсаторов на практике применяют несколько разных способов цветовой маркировки.</source>
        <translation>     En la práctica, los condensadores fijos se marcan con varios códigos de colores distintos.</translation>
    </message>
    <message>
        <source>     Пленочные конденсаторы маркируют пятью цветными полосами или точками.</source>
        <translation>     Los condensadores de película se marcan con cinco bandas o puntos de color.</translation>
    </message>
    <message>
        <source>     Первые три из них вместе задают номинальную емкость, четвертая - допуск, а пятая - номинальное рабочее напряжение.</source>
        <translation>     Las tres primeras marcas dan juntas la capacidad; la cuarta, la tolerancia, y la quinta, la tensión nominal.</translation>
    </message>
    <message>
        <source>     По Публикации 62 IEC цветом кодируют номинальную индуктивность и допуск катушки; чаще всего для этого служат три или четыре кольца либо точки.</source>
        <translation>     Según la IEC 60062 (antigua Publicación 62), la inductancia y la tolerancia de un inductor se indican con colores, normalmente con tres o cuatro bandas o puntos.</translation>
    </message>
    <message>
        <source>     Первые две метки дают номинальную индуктивность в микрогенри, третья является множителем, четвертая задает допуск. Если меток три, допуск принимается равным 20%. Кольцо первой цифры бывает шире остальных.</source>
        <translation>     Las dos primeras marcas dan la inductancia en microhenrios, la tercera es el multiplicador y la cuarta, la tolerancia; si solo hay tres, la tolerancia es de ±20%. La banda del primer dígito puede ser más ancha que las demás.</translation>
    </message>
    <message>
        <source>     Постоянные резисторы, маркированные по ГОСТ 175-72 и Публикации 62 IEC, несут 3, 4, 5 или 6 цветных колец.</source>
        <translation>     Las resistencias fijas marcadas según la IEC 60062 (antigua Publicación 62) y la GOST 175-72 llevan 3, 4, 5 o 6 bandas de color.</translation>
    </message>
    <message>
        <source>     Кольца сдвинуты к одному из выводов и читаются слева направо; на малогабаритных резисторах вместо этого первая полоса бывает примерно вдвое шире остальных.</source>
        <translation>     Las bandas están desplazadas hacia uno de los terminales y se leen de izquierda a derecha; en las resistencias pequeñas, en cambio, la primera banda puede ser aproximadamente el doble de ancha que las demás.</translation>
    </message>
    <message>
        <source>     Четыре кольца: две цифры номинала, множитель и допуск; пять колец: три цифры, множитель и допуск; шестое кольцо задает группу температурного коэффициента сопротивления.</source>
        <translation>     Cuatro bandas: dos dígitos del valor, el multiplicador y la tolerancia; cinco bandas: tres dígitos, el multiplicador y la tolerancia; una sexta banda indica el coeficiente de temperatura de la resistencia.</translation>
    </message>
    <message>
        <source>     Резисторы с допуском ±20% маркируют тремя кольцами: две цифры номинала в омах и множитель.</source>
        <translation>     Las resistencias con una tolerancia de ±20% llevan tres bandas: dos dígitos del valor en ohmios y el multiplicador.</translation>
    </message>
    <message>
        <source>     Номинальную мощность рассеяния оценивают по размерам резистора.</source>
        <translation>     La potencia nominal se estima por el tamaño de la resistencia.</translation>
    </message>
    <message>
        <source>     Фирма PANASONIC маркирует резисторы четырьмя или пятью кольцами: два кольца задают цифры номинала, одно задает множитель, а последнее указывает назначение резистора или, прочитанное вместе с четвертым кольцом, дает две цифры температурного коэффициента в единицах 100 ppm/°C.</source>
        <translation>     Panasonic marca sus resistencias con cuatro o cinco bandas: dos dan los dígitos del valor; una, el multiplicador, y la última indica el tipo de resistencia o, leída junto con la cuarta banda, da dos dígitos del coeficiente de temperatura en unidades de 100 ppm/°C.</translation>
    </message>
    <message>
        <source>     Фирма PHILIPS маркирует постоянные резисторы 4, 5 или 6 цветными кольцами, которые обозначают номинал, допуск и ТКС, а цвет корпуса и расположение полос несут дополнительные сведения о резисторе.</source>
        <translation>     Philips marca las resistencias fijas con 4, 5 o 6 bandas de color que indican el valor, la tolerancia y el coeficiente de temperatura; el color del cuerpo y la posición de las bandas aportan más datos sobre la resistencia.</translation>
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
        <translation>No es un valor de resistencia</translation>
    </message>
    <message>
        <source>Это не емкость</source>
        <translation>No es un valor de capacidad</translation>
    </message>
    <message>
        <source>Это не индуктивность</source>
        <translation>No es un valor de inductancia</translation>
    </message>
    <message>
        <source>Не понял значение</source>
        <translation>Valor no reconocido (p. ej. 4k7, 100n, 10u)</translation>
    </message>
    <message>
        <source>Схема не кодирует «%1»</source>
        <translation>Este código no puede indicar «%1»</translation>
    </message>
    <message>
        <source>Такое сочетание не кодируется</source>
        <translation>No hay código para esta combinación</translation>
    </message>
    <message>
        <source>Вне возможностей схемы</source>
        <translation>Fuera del rango de este código</translation>
    </message>
    <message>
        <source>Для этой схемы поиск по номиналу недоступен</source>
        <translation>Este código no admite búsqueda por valor</translation>
    </message>
    <message>
        <source>Номинал должен быть больше нуля</source>
        <translation>El valor debe ser mayor que cero</translation>
    </message>
    <message>
        <source>Два разных значения: «%1» и «%2»</source>
        <translation>Valores contradictorios: «%1» y «%2»</translation>
    </message>
    <message>
        <source>Точно не кодируется; ближайший %1 %2 (%3)</source>
        <translation>Sin código exacto; más cercano: %1 %2 (%3)</translation>
    </message>
    <message>
        <source>Не понял: «%1»</source>
        <translation>No reconocido: «%1»</translation>
    </message>
    <message>
        <source>Слишком длинная строка</source>
        <translation>Texto demasiado largo</translation>
    </message>
    <message>
        <source>Введите значение</source>
        <translation>Escriba un valor</translation>
    </message>
    <message>
        <source>Слишком много данных</source>
        <translation>Demasiados datos</translation>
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
        <translation>Decodifica el código de colores de resistencias, condensadores e inductores.</translation>
    </message>
    <message>
        <source>Язык программы: %1.</source>
        <translation>Idioma de la interfaz: %1.</translation>
    </message>
    <message>
        <source>Лишний аргумент: %1</source>
        <translation>Argumento inesperado: %1</translation>
    </message>
    <message>
        <source>Нет языка «%1»; есть: %2</source>
        <translation>No existe el idioma «%1»; disponibles: %2</translation>
    </message>
    <message>
        <source>Прочитать полосы компонента на фотографии (JPEG, PNG), не открывая окна, и напечатать: в первой строке цвета полос по-английски в порядке чтения, во второй результат, как его копирует Ctrl+C, в следующих результаты других возможных прочтений, от более вероятного к менее вероятному.</source>
        <translation>Leer las bandas de un componente en una foto (JPEG, PNG) sin abrir la ventana e imprimir: en la primera línea, los colores de las bandas en inglés en orden de lectura; en la segunda, el resultado tal como lo copia Ctrl+C; en las siguientes, los resultados de otras lecturas posibles, de la más probable a la menos probable.</translation>
    </message>
    <message>
        <source>Для --read-photo: где на фотографии лежит компонент, от вывода до вывода, в точках фотографии. Без этого компонент ищется по всей фотографии.</source>
        <translation>Con --read-photo: dónde está el componente en la foto, de terminal a terminal, en píxeles de la foto. Sin esta opción, el componente se busca en toda la foto.</translation>
    </message>
    <message>
        <source>Код завершения с --read-photo: 0 — прочитано, 1 — компонент не найден, 2 — файл не читается или параметр неверен.</source>
        <translation>Código de salida con --read-photo: 0, leído; 1, no se encontró ningún componente; 2, el archivo no se puede leer o una opción no es válida.</translation>
    </message>
    <message>
        <source>--line задаётся только вместе с --read-photo</source>
        <translation>--line solo se usa junto con --read-photo</translation>
    </message>
    <message>
        <source>--line: нужны четыре числа X1,Y1,X2,Y2, концы компонента в точках фотографии, а не «%1»</source>
        <translation>--line: se esperan cuatro números X1,Y1,X2,Y2, los extremos del componente en píxeles de la foto, no «%1»</translation>
    </message>
    <message>
        <source>--line выходит за пределы фотографии (%1 × %2)</source>
        <translation>--line queda fuera de la foto (%1 × %2)</translation>
    </message>
    <message>
        <source>На фотографии не найден компонент</source>
        <translation>No se encontró ningún componente en la foto</translation>
    </message>
    <message>
        <source>Показать окно так, как оно устроено для телефона: в один столбец, с крупными элементами.</source>
        <translation>Mostrar la ventana tal como se dispone para un teléfono: en una columna, con controles grandes.</translation>
    </message>
</context>
</TS>
