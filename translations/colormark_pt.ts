<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="ru">
<context>
    <name>Hint</name>
    <message>
        <source>С другого конца: %1 (%2)</source>
        <translation>Lido do outro lado: %1 (%2)</translation>
    </message>
    <message>
        <source>Нет в рядах E3–E192</source>
        <translation>Fora das séries E3–E192</translation>
    </message>
    <message>
        <source>Ряд %1; нет в ряду %2</source>
        <translation>Série %1; fora da %2</translation>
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
        <translation>tântalo (gota)</translation>
    </message>
    <message>
        <source>2 вариант</source>
        <translation>cerâmico, 3–6 faixas</translation>
    </message>
    <message>
        <source>3 вариант</source>
        <translation>valor E12 em 1 faixa</translation>
    </message>
    <message>
        <source>Пленочный (5 пол.)</source>
        <translation>filme, 5 faixas</translation>
    </message>
    <message>
        <source>Индуктивность</source>
        <translation>Indutor</translation>
    </message>
    <message>
        <source>Публикация 62 IEC</source>
        <translation>IEC 60062</translation>
    </message>
    <message>
        <source>Не определено</source>
        <translation>não definido</translation>
    </message>
    <message>
        <source>%1  %2</source>
        <comment>two items of a result on one line</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Серебристый</source>
        <translation>Prateado</translation>
    </message>
    <message>
        <source>Золотистый</source>
        <translation>Dourado</translation>
    </message>
    <message>
        <source>Черный</source>
        <translation>Preto</translation>
    </message>
    <message>
        <source>Коричневый</source>
        <translation>Marrom</translation>
    </message>
    <message>
        <source>Красный</source>
        <translation>Vermelho</translation>
    </message>
    <message>
        <source>Оранжевый</source>
        <translation>Laranja</translation>
    </message>
    <message>
        <source>Желтый</source>
        <translation>Amarelo</translation>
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
        <translation>Cinza</translation>
    </message>
    <message>
        <source>Белый</source>
        <translation>Branco</translation>
    </message>
    <message>
        <source>Розовый</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>1-я цифра</source>
        <translation>1º dígito</translation>
    </message>
    <message>
        <source>2-я цифра</source>
        <translation>2º dígito</translation>
    </message>
    <message>
        <source>Множитель</source>
        <translation>Multiplicador</translation>
    </message>
    <message>
        <source>Напряжение</source>
        <translation>Tensão</translation>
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
        <translation>3º dígito</translation>
    </message>
    <message>
        <source>Допуск</source>
        <translation>Tolerância</translation>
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
        <translation>Grupo de TC: </translation>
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
        <translation>1º e 2º dígitos</translation>
    </message>
    <message>
        <source>Допуск:  </source>
        <translation>Tolerância: </translation>
    </message>
    <message>
        <source>пФ</source>
        <translation>pF</translation>
    </message>
    <message>
        <source>Комбинация трех колец</source>
        <translation>Código (faixas 1–3)</translation>
    </message>
    <message>
        <source>Недопустимая комбинация</source>
        <translation>Combinação inválida</translation>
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
        <translation>Antichama, antipulso</translation>
    </message>
    <message>
        <source>Высококач. ERDAS3 для звукотехники</source>
        <translation>ERDAS3 para áudio</translation>
    </message>
    <message>
        <source>Резистор-предохранитель</source>
        <translation>Resistor fusível</translation>
    </message>
    <message>
        <source>Назначение</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Не хватает данных</source>
        <translation>Dados incompletos</translation>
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
        <translation>pt</translation>
    </message>
</context>
<context>
    <name>Photo</name>
    <message>
        <source>Изображение повреждено или обрезано</source>
        <translation>A imagem está danificada ou incompleta</translation>
    </message>
    <message>
        <source>Изображение слишком большое: %1 × %2</source>
        <translation>A imagem é grande demais: %1 × %2</translation>
    </message>
    <message>
        <source>Файл не найден</source>
        <translation>Arquivo não encontrado</translation>
    </message>
    <message>
        <source>Не удалось открыть файл</source>
        <translation>Não foi possível abrir o arquivo</translation>
    </message>
    <message>
        <source>Изображение слишком большое</source>
        <translation>A imagem é grande demais</translation>
    </message>
    <message>
        <source>Файл не является изображением</source>
        <translation>O arquivo não é uma imagem</translation>
    </message>
    <message>
        <source>Файл пуст</source>
        <translation>O arquivo está vazio</translation>
    </message>
    <message>
        <source>Изображения %1 здесь не читаются</source>
        <translation>Imagens %1 não podem ser lidas aqui</translation>
    </message>
    <message>
        <source>Нет изображения</source>
        <translation>Nenhuma imagem</translation>
    </message>
    <message>
        <source>Компонент на фото не найден</source>
        <translation>Nenhum componente encontrado na foto</translation>
    </message>
    <message>
        <source>На корпусе не найдено полос</source>
        <translation>Nenhuma faixa encontrada no corpo</translation>
    </message>
    <message>
        <source>Полосы на корпусе не складываются в маркировку</source>
        <translation>As faixas do corpo não formam uma marcação válida</translation>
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
        <translation>Leitura de foto</translation>
    </message>
    <message>
        <source>Фото резистора с найденными полосами и варианты их прочтения</source>
        <translation>Foto do resistor com as faixas encontradas e suas leituras possíveis</translation>
    </message>
    <message>
        <source>Фото</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Что найдено на фото</source>
        <translation>O que foi encontrado na foto</translation>
    </message>
    <message>
        <source>Как указать корпус самому</source>
        <translation>Como indicar o corpo manualmente</translation>
    </message>
    <message>
        <source>Варианты прочтения</source>
        <translation>Leituras possíveis</translation>
    </message>
    <message>
        <source>Самый вероятный первым; выбранный вариант показывается в главном окне</source>
        <translation>A mais provável primeiro; a escolhida aparece na janela principal</translation>
    </message>
    <message>
        <source>Открыть другое фото…</source>
        <translation>Abrir outra foto…</translation>
    </message>
    <message>
        <source>Выбрать другое фото резистора</source>
        <translation>Escolher outra foto de resistor</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Закрыть окно фото</source>
        <translation>Fechar a janela da foto</translation>
    </message>
    <message>
        <source>Это не фото</source>
        <translation>Não é uma foto</translation>
    </message>
    <message>
        <source>Полосы не найдены</source>
        <translation>Nenhuma faixa encontrada</translation>
    </message>
    <message>
        <source>Проведите линию вдоль корпуса от вывода до вывода</source>
        <translation>Trace uma linha ao longo do corpo, de terminal a terminal</translation>
    </message>
    <message>
        <source>Найден корпус; полос: %1</source>
        <translation>Corpo encontrado; faixas: %1</translation>
    </message>
    <message>
        <source>Не тот корпус? Проведите линию вдоль него от вывода до вывода</source>
        <translation>Corpo errado? Trace uma linha ao longo do certo, de terminal a terminal</translation>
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
        <translation>Copiar o valor e as cores das faixas em uma linha</translation>
    </message>
    <message>
        <source>Подобрать цвета по номиналу…</source>
        <translation>Encontrar cores pelo valor…</translation>
    </message>
    <message>
        <source>Ввести номинал и получить цвета колец</source>
        <translation>Digitar um valor e obter as cores das faixas</translation>
    </message>
    <message>
        <source>Теория</source>
        <translation>Teoria</translation>
    </message>
    <message>
        <source>Показать или скрыть описание схемы</source>
        <translation>Mostrar ou ocultar a descrição do padrão</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Закрыть программу</source>
        <translation>Fechar o programa</translation>
    </message>
    <message>
        <source>Следующая схема</source>
        <translation>Próximo padrão</translation>
    </message>
    <message>
        <source>Выбрать следующую схему маркировки</source>
        <translation>Selecionar o próximo padrão de marcação</translation>
    </message>
    <message>
        <source>Предыдущая схема</source>
        <translation>Padrão anterior</translation>
    </message>
    <message>
        <source>Выбрать предыдущую схему маркировки</source>
        <translation>Selecionar o padrão de marcação anterior</translation>
    </message>
    <message>
        <source>Номинал</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Действия с расшифрованным номиналом</source>
        <translation>Ações para o valor decodificado</translation>
    </message>
    <message>
        <source>Полос:</source>
        <translation>Faixas:</translation>
    </message>
    <message>
        <source>Число полос на корпусе</source>
        <translation>Número de faixas no corpo</translation>
    </message>
    <message>
        <source>Вариант:</source>
        <translation>Padrão:</translation>
    </message>
    <message>
        <source>Подпись списка схем маркировки</source>
        <translation>Rótulo da lista de padrões de marcação</translation>
    </message>
    <message>
        <source>Значение цвета кольца</source>
        <translation>Significado da cor da faixa</translation>
    </message>
    <message>
        <source>Рисунок корпуса</source>
        <translation>Desenho do corpo</translation>
    </message>
    <message>
        <source>Корпус компонента с кольцами выбранных цветов</source>
        <translation>O corpo do componente com as faixas nas cores escolhidas</translation>
    </message>
    <message>
        <source>кол-во корпусов:</source>
        <translation>Formatos:</translation>
    </message>
    <message>
        <source>Сколько вариантов корпуса есть у схемы</source>
        <translation>Quantos formatos de corpo o padrão tem</translation>
    </message>
    <message>
        <source>Число полос</source>
        <translation>Número de faixas</translation>
    </message>
    <message>
        <source>Стрелки вверх и вниз меняют число полос</source>
        <translation>Use as setas para cima e para baixo para mudar o número de faixas</translation>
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
        <translation>Marcação decodificada</translation>
    </message>
    <message>
        <source>Номинал с единицей и параметрами, расшифрованный по цветам колец</source>
        <translation>O valor com a unidade e os parâmetros, decodificado a partir das cores das faixas</translation>
    </message>
    <message>
        <source>Показать описание схемы вместо колец</source>
        <translation>Mostrar a descrição do padrão no lugar das faixas</translation>
    </message>
    <message>
        <source>Описание выбранной схемы маркировки</source>
        <translation>Descrição do padrão de marcação selecionado</translation>
    </message>
    <message>
        <source>Вариант маркировки</source>
        <translation>Padrão de marcação</translation>
    </message>
    <message>
        <source>Группа компонентов и схема маркировки</source>
        <translation>Tipo de componente e padrão de marcação</translation>
    </message>
    <message>
        <source>Кольцо 1</source>
        <translation>Faixa 1</translation>
    </message>
    <message>
        <source>Цвет кольца</source>
        <translation>Cor da faixa</translation>
    </message>
    <message>
        <source>Кольцо 1, шаг</source>
        <translation>Faixa 1 (setas)</translation>
    </message>
    <message>
        <source>Стрелки вверх и вниз выбирают цвет кольца</source>
        <translation>Use as setas para cima e para baixo para escolher a cor da faixa</translation>
    </message>
    <message>
        <source>Кольцо 2</source>
        <translation>Faixa 2</translation>
    </message>
    <message>
        <source>Кольцо 2, шаг</source>
        <translation>Faixa 2 (setas)</translation>
    </message>
    <message>
        <source>Кольцо 3, шаг</source>
        <translation>Faixa 3 (setas)</translation>
    </message>
    <message>
        <source>Кольцо 3</source>
        <translation>Faixa 3</translation>
    </message>
    <message>
        <source>Кольцо 4, шаг</source>
        <translation>Faixa 4 (setas)</translation>
    </message>
    <message>
        <source>Кольцо 4</source>
        <translation>Faixa 4</translation>
    </message>
    <message>
        <source>Кольцо 5</source>
        <translation>Faixa 5</translation>
    </message>
    <message>
        <source>Кольцо 5, шаг</source>
        <translation>Faixa 5 (setas)</translation>
    </message>
    <message>
        <source>Кольцо 6</source>
        <translation>Faixa 6</translation>
    </message>
    <message>
        <source>Кольцо 6, шаг</source>
        <translation>Faixa 6 (setas)</translation>
    </message>
    <message>
        <source>Вариант корпуса</source>
        <translation>Formato do corpo</translation>
    </message>
    <message>
        <source>Стрелки вверх и вниз выбирают корпус</source>
        <translation>Use as setas para cima e para baixo para escolher o formato do corpo</translation>
    </message>
    <message>
        <source>Цветовая маркировка компонентов</source>
        <translation>Código de cores de componentes</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <comment>a component group and one of its marking schemes</comment>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Цвет кольца «%1»</source>
        <translation>Cor da faixa “%1”</translation>
    </message>
    <message>
        <source>%1 (стрелки)</source>
        <translation>%1 (setas)</translation>
    </message>
    <message>
        <source>Вариантов корпусов: </source>
        <translation>Formatos de corpo: </translation>
    </message>
    <message>
        <source>Полос: </source>
        <translation>Faixas: </translation>
    </message>
    <message>
        <source>Корпус %1 из %2</source>
        <translation>Formato %1 de %2</translation>
    </message>
    <message>
        <source>Кольцо %1</source>
        <translation>Faixa %1</translation>
    </message>
    <message>
        <source>%1: в этой схеме не используется</source>
        <translation>%1: não usada neste padrão</translation>
    </message>
    <message>
        <source>%1 — %2: не участвует при %3 полосах</source>
        <translation>%1 — %2: não usada com %3 faixas</translation>
    </message>
    <message>
        <source>например 4k7 5% или 470R</source>
        <translation>ex.: 4k7 5% ou 470R</translation>
    </message>
    <message>
        <source>например 10u или 4,7 мкГн</source>
        <translation>ex.: 10u ou 4,7 µH</translation>
    </message>
    <message>
        <source>например 100n или 4,7 пФ</source>
        <translation>ex.: 100n ou 4,7 pF</translation>
    </message>
    <message>
        <source>Номинал для подбора цветов</source>
        <translation>Valor para encontrar as cores</translation>
    </message>
    <message>
        <source>Введите номинал: Enter подбирает цвета колец, Esc закрывает</source>
        <translation>Digite um valor: Enter define as cores das faixas, Esc fecha</translation>
    </message>
    <message>
        <source>Подсказка к номиналу: стандартный ряд, чтение с другого конца</source>
        <translation>Observação sobre o valor: a série E ou a leitura do outro lado</translation>
    </message>
    <message>
        <source>Прочитать с фото…</source>
        <translation>Ler de uma foto…</translation>
    </message>
    <message>
        <source>Открыть фото резистора и прочитать цвета полос</source>
        <translation>Abrir a foto de um resistor e ler as cores das faixas</translation>
    </message>
    <message>
        <source>Вставить фото</source>
        <translation>Colar foto</translation>
    </message>
    <message>
        <source>Прочитать цвета полос с картинки из буфера обмена</source>
        <translation>Ler as cores das faixas de uma imagem da área de transferência</translation>
    </message>
    <message>
        <source>Фото (%1)</source>
        <translation>Fotos (%1)</translation>
    </message>
    <message>
        <source>Все файлы (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Фото резистора</source>
        <translation>Foto de resistor</translation>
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
        <translation>Fonte: “Marcação de componentes eletrônicos” (em russo). Moscou: Dodeka, 1999.</translation>
    </message>
    <message>
        <source>     Если кольцо допуска черное, то у конденсаторов емкостью меньше 10 пФ допуск равен ±2 пФ, а если коричневое, то ±0,1 пФ.</source>
        <translation>     Em capacitores abaixo de 10 pF, a faixa de tolerância preta indica ±2 pF, e a marrom, ±0,1 pF.</translation>
    </message>
    <message>
        <source>     Для постоянных конденсаторов на практике применяют несколько разных способов цветовой маркировки.</source>
        <translation>     Na prática, há várias maneiras diferentes de marcar capacitores fixos com código de cores.</translation>
    </message>
    <message>
        <source>     Пленочные конденсаторы маркируют пятью цветными полосами или точками.</source>
        <translation>     Os capacitores de filme são marcados com cinco faixas ou pontos coloridos.</translation>
    </message>
    <message>
        <source>     Первые три из них вместе задают номинальную емкость, четвертая - допуск, а пятая - номинальное рабочее напряжение.</source>
        <translation>     As três primeiras marcas, juntas, dão a capacitância; a quarta, a tolerância; e a quinta, a tensão nominal.</translation>
    </message>
    <message>
        <source>     По Публикации 62 IEC цветом кодируют номинальную индуктивность и допуск катушки; чаще всего для этого служат три или четыре кольца либо точки.</source>
        <translation>     Pela IEC 60062 (antiga Publicação 62), a indutância e a tolerância de um indutor são codificadas por cores, em geral com três ou quatro faixas ou pontos.</translation>
    </message>
    <message>
        <source>     Первые две метки дают номинальную индуктивность в микрогенри, третья является множителем, четвертая задает допуск. Если меток три, допуск принимается равным 20%. Кольцо первой цифры бывает шире остальных.</source>
        <translation>     As duas primeiras marcas dão a indutância em microhenrys, a terceira é o multiplicador e a quarta, a tolerância; se houver só três, a tolerância é de ±20%. A faixa do primeiro dígito pode ser mais larga que as demais.</translation>
    </message>
    <message>
        <source>     Постоянные резисторы, маркированные по ГОСТ 175-72 и Публикации 62 IEC, несут 3, 4, 5 или 6 цветных колец.</source>
        <translation>     Os resistores fixos marcados conforme a IEC 60062 (antiga Publicação 62) e a GOST 175-72 têm 3, 4, 5 ou 6 faixas coloridas.</translation>
    </message>
    <message>
        <source>     Кольца сдвинуты к одному из выводов и читаются слева направо; на малогабаритных резисторах вместо этого первая полоса бывает примерно вдвое шире остальных.</source>
        <translation>     As faixas ficam mais próximas de um dos terminais e são lidas da esquerda para a direita; em resistores pequenos, em vez disso, a primeira faixa pode ser cerca de duas vezes mais larga que as demais.</translation>
    </message>
    <message>
        <source>     Четыре кольца: две цифры номинала, множитель и допуск; пять колец: три цифры, множитель и допуск; шестое кольцо задает группу температурного коэффициента сопротивления.</source>
        <translation>     Quatro faixas: dois dígitos do valor, o multiplicador e a tolerância; cinco faixas: três dígitos, o multiplicador e a tolerância; uma sexta faixa indica o coeficiente de temperatura da resistência (TCR).</translation>
    </message>
    <message>
        <source>     Резисторы с допуском ±20% маркируют тремя кольцами: две цифры номинала в омах и множитель.</source>
        <translation>     Os resistores com tolerância de ±20% têm três faixas: dois dígitos do valor em ohms e o multiplicador.</translation>
    </message>
    <message>
        <source>     Номинальную мощность рассеяния оценивают по размерам резистора.</source>
        <translation>     A potência nominal é estimada pelo tamanho do resistor.</translation>
    </message>
    <message>
        <source>     Фирма PANASONIC маркирует резисторы четырьмя или пятью кольцами: два кольца задают цифры номинала, одно задает множитель, а последнее указывает назначение резистора или, прочитанное вместе с четвертым кольцом, дает две цифры температурного коэффициента в единицах 100 ppm/°C.</source>
        <translation>     A Panasonic marca os resistores com quatro ou cinco faixas: duas dão os dígitos do valor, outra dá o multiplicador e a última indica o tipo do resistor ou, lida junto com a quarta faixa, dá dois dígitos do coeficiente de temperatura em unidades de 100 ppm/°C.</translation>
    </message>
    <message>
        <source>     Фирма PHILIPS маркирует постоянные резисторы 4, 5 или 6 цветными кольцами, которые обозначают номинал, допуск и ТКС, а цвет корпуса и расположение полос несут дополнительные сведения о резисторе.</source>
        <translation>     A Philips marca os resistores fixos com 4, 5 ou 6 faixas coloridas, que indicam o valor, a tolerância e o TCR; a cor do corpo e a posição das faixas dão mais informações sobre o resistor.</translation>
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
        <translation>Não é uma resistência</translation>
    </message>
    <message>
        <source>Это не емкость</source>
        <translation>Não é uma capacitância</translation>
    </message>
    <message>
        <source>Это не индуктивность</source>
        <translation>Não é uma indutância</translation>
    </message>
    <message>
        <source>Не понял значение</source>
        <translation>Valor não reconhecido (ex.: 4k7, 100n, 10u)</translation>
    </message>
    <message>
        <source>Схема не кодирует «%1»</source>
        <translation>Este padrão não codifica “%1”</translation>
    </message>
    <message>
        <source>Такое сочетание не кодируется</source>
        <translation>Sem código para esta combinação</translation>
    </message>
    <message>
        <source>Вне возможностей схемы</source>
        <translation>Fora dos limites deste padrão</translation>
    </message>
    <message>
        <source>Для этой схемы поиск по номиналу недоступен</source>
        <translation>Sem busca por valor neste padrão</translation>
    </message>
    <message>
        <source>Номинал должен быть больше нуля</source>
        <translation>O valor deve ser maior que zero</translation>
    </message>
    <message>
        <source>Два разных значения: «%1» и «%2»</source>
        <translation>Valores conflitantes: “%1” e “%2”</translation>
    </message>
    <message>
        <source>Точно не кодируется; ближайший %1 %2 (%3)</source>
        <translation>Sem código exato; mais próximo: %1 %2 (%3)</translation>
    </message>
    <message>
        <source>Не понял: «%1»</source>
        <translation>Não reconhecido: “%1”</translation>
    </message>
    <message>
        <source>Слишком длинная строка</source>
        <translation>Texto longo demais</translation>
    </message>
    <message>
        <source>Введите значение</source>
        <translation>Digite um valor</translation>
    </message>
    <message>
        <source>Слишком много данных</source>
        <translation>Itens demais</translation>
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
        <translation>Decodifica o código de cores de resistores, capacitores e indutores.</translation>
    </message>
    <message>
        <source>Язык программы: %1.</source>
        <translation>Idioma da interface: %1.</translation>
    </message>
    <message>
        <source>Лишний аргумент: %1</source>
        <translation>Argumento inesperado: %1</translation>
    </message>
    <message>
        <source>Нет языка «%1»; есть: %2</source>
        <translation>Idioma “%1” indisponível; disponíveis: %2</translation>
    </message>
    <message>
        <source>Прочитать полосы компонента на фотографии (JPEG, PNG), не открывая окна, и напечатать: в первой строке цвета полос по-английски в порядке чтения, во второй результат, как его копирует Ctrl+C, в следующих результаты других возможных прочтений, от более вероятного к менее вероятному.</source>
        <translation>Ler as faixas de um componente em uma foto (JPEG, PNG) sem abrir a janela e imprimir: na primeira linha, as cores das faixas em inglês na ordem de leitura; na segunda, o resultado como Ctrl+C o copia; nas seguintes, os resultados de outras leituras possíveis, da mais provável para a menos provável.</translation>
    </message>
    <message>
        <source>Для --read-photo: где на фотографии лежит компонент, от вывода до вывода, в точках фотографии. Без этого компонент ищется по всей фотографии.</source>
        <translation>Com --read-photo: onde o componente está na foto, de terminal a terminal, em pixels da foto. Sem esta opção, o componente é procurado na foto inteira.</translation>
    </message>
    <message>
        <source>Код завершения с --read-photo: 0 — прочитано, 1 — компонент не найден, 2 — файл не читается или параметр неверен.</source>
        <translation>Código de saída com --read-photo: 0 lido, 1 nenhum componente encontrado, 2 arquivo ilegível ou opção inválida.</translation>
    </message>
    <message>
        <source>--line задаётся только вместе с --read-photo</source>
        <translation>--line só é usado junto com --read-photo</translation>
    </message>
    <message>
        <source>--line: нужны четыре числа X1,Y1,X2,Y2, концы компонента в точках фотографии, а не «%1»</source>
        <translation>--line: são esperados quatro números X1,Y1,X2,Y2, as extremidades do componente em pixels da foto, não “%1”</translation>
    </message>
    <message>
        <source>--line выходит за пределы фотографии (%1 × %2)</source>
        <translation>--line sai dos limites da foto (%1 × %2)</translation>
    </message>
    <message>
        <source>На фотографии не найден компонент</source>
        <translation>Nenhum componente encontrado na foto</translation>
    </message>
    <message>
        <source>Показать окно так, как оно устроено для телефона: в один столбец, с крупными элементами.</source>
        <translation>Mostrar a janela como ela é disposta para um celular: em uma coluna, com controles grandes.</translation>
    </message>
</context>
</TS>
