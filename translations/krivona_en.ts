<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>Accessibility</name>
    <message>
        <source>Масштаб</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>Масштаб графика, от 1 до 500</source>
        <translation>The graph&apos;s scale, from 1 to 500</translation>
    </message>
    <message>
        <source>Период</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Делитель периода синуса и косинуса, от 25 до 150</source>
        <translation>Divisor of the sine&apos;s and cosine&apos;s period, from 25 to 150</translation>
    </message>
    <message>
        <source>Выбор функции, график которой построен на чертеже</source>
        <translation>Choice of the function whose graph the drawing shows</translation>
    </message>
    <message>
        <source>Назад</source>
        <translation>Backward</translation>
    </message>
    <message>
        <source>Точка касания движется по графику назад</source>
        <translation>The point of tangency moves backward along the graph</translation>
    </message>
    <message>
        <source>Пауза</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Остановить движение точки касания</source>
        <translation>Stop the point of tangency</translation>
    </message>
    <message>
        <source>Вперёд</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>Точка касания движется по графику вперёд</source>
        <translation>The point of tangency moves forward along the graph</translation>
    </message>
    <message>
        <source>Единственная касательная: новое нажатие сначала убирает прежние</source>
        <translation>A single tangent: a new press first removes the earlier ones</translation>
    </message>
    <message>
        <source>Абсцисса последней точки касания, в пикселях от начала координат</source>
        <translation>Abscissa of the last point of tangency, in pixels from the origin</translation>
    </message>
    <message>
        <source>Скорость движения точки касания, от 1 до 9</source>
        <translation>Speed of the point of tangency, from 1 to 9</translation>
    </message>
    <message>
        <source>Скорость</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Быстрее</source>
        <translation>Faster</translation>
    </message>
    <message>
        <source>Увеличить скорость движения точки касания</source>
        <translation>Raise the speed of the point of tangency</translation>
    </message>
    <message>
        <source>Медленнее</source>
        <translation>Slower</translation>
    </message>
    <message>
        <source>Уменьшить скорость движения точки касания</source>
        <translation>Lower the speed of the point of tangency</translation>
    </message>
    <message>
        <source>Чертёж</source>
        <translation>Drawing</translation>
    </message>
    <message>
        <source>Функция и масштаб</source>
        <translation>Function and scale</translation>
    </message>
    <message>
        <source>Масштаб, выбор функции и абсцисса точки касания</source>
        <translation>The scale, the choice of the function and the abscissa of the point of tangency</translation>
    </message>
    <message>
        <source>Движение точки касания</source>
        <translation>Motion of the point of tangency</translation>
    </message>
    <message>
        <source>Направление и скорость движения, одна касательная</source>
        <translation>Direction and speed of the motion, a single tangent</translation>
    </message>
    <message>
        <source>Абсцисса точки касания</source>
        <translation>Abscissa of the point of tangency</translation>
    </message>
    <message>
        <source>Функции</source>
        <translation>Functions</translation>
    </message>
    <message>
        <source>Остановка</source>
        <translation>Stopped</translation>
    </message>
    <message>
        <source>ru_RU</source>
        <translation>en_US</translation>
    </message>
    <message>
        <source>x = %1, функция не определена</source>
        <translation>x = %1, the function is not defined</translation>
    </message>
    <message>
        <source>x = %1, y = %2, наклон %3</source>
        <translation>x = %1, y = %2, slope %3</translation>
    </message>
    <message>
        <source>%1, вне чертежа</source>
        <translation>%1, off the drawing</translation>
    </message>
    <message>
        <source>Касательная при %1</source>
        <translation>Tangent at %1</translation>
    </message>
    <message>
        <source>При x = %1 касательная не строится</source>
        <translation>No tangent at x = %1</translation>
    </message>
    <message>
        <source>Движение назад, скорость %1</source>
        <translation>Moving backwards, speed %1</translation>
    </message>
    <message>
        <source>Движение вперёд, скорость %1</source>
        <translation>Moving forwards, speed %1</translation>
    </message>
    <message>
        <source>Скорость %1</source>
        <translation>Speed %1</translation>
    </message>
    <message>
        <source>Остановка. %1</source>
        <translation>Stopped. %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Масштаб %1</source>
        <translation>Scale %1</translation>
    </message>
    <message>
        <source>Период %1</source>
        <translation>Period %1</translation>
    </message>
    <message>
        <source>Последняя точка касания: %1.</source>
        <translation>Last point of tangency: %1.</translation>
    </message>
    <message>
        <source>Касательная ещё не построена.</source>
        <translation>No tangent constructed yet.</translation>
    </message>
    <message>
        <source>График функции «%1», %2. Точка клавиатуры: %3. %4 Координаты в пикселях от начала координат.</source>
        <translation>The graph of the function “%1”, %2. Keyboard point: %3. %4 Coordinates in pixels from the origin.</translation>
    </message>
    <message>
        <source>Звуковой след включён: T выключает его, H проигрывает весь график.</source>
        <translation>The audio trace is on: T turns it off, H plays the whole graph.</translation>
    </message>
    <message>
        <source>Звуковой след выключен: T включает его, H проигрывает весь график.</source>
        <translation>The audio trace is off: T turns it on, H plays the whole graph.</translation>
    </message>
    <message>
        <source>Звуковой след</source>
        <translation>Audio trace</translation>
    </message>
    <message>
        <source>Включить или выключить звуковой след графика</source>
        <translation>Turn the graph&apos;s audio trace on or off</translation>
    </message>
    <message>
        <source>Прослушать график</source>
        <translation>Hear the graph</translation>
    </message>
    <message>
        <source>Проиграть весь график слева направо за три секунды</source>
        <translation>Play the whole graph from left to right in three seconds</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>Неизвестная ошибка</source>
        <translation>Unknown error</translation>
    </message>
    <message>
        <source>Кривона</source>
        <translation>Krivona</translation>
    </message>
</context>
<context>
    <name>KindTraits</name>
    <message>
        <source>Парабола</source>
        <translation>Parabola</translation>
    </message>
    <message>
        <source>Кубич. парабола</source>
        <translation>Cubic parabola</translation>
    </message>
    <message>
        <source>Гипербола</source>
        <translation>Hyperbola</translation>
    </message>
    <message>
        <source>Показательная</source>
        <translation>Exponential</translation>
    </message>
    <message>
        <source>Логарифмическая</source>
        <translation>Logarithmic</translation>
    </message>
    <message>
        <source>Синус</source>
        <translation>Sine</translation>
    </message>
    <message>
        <source>Косинус</source>
        <translation>Cosine</translation>
    </message>
    <message>
        <source>y = {k} cos(x / {s})</source>
        <translation>y = {k} cos(x / {s})</translation>
    </message>
    <message>
        <source>Кубическая парабола</source>
        <translation>Cubic parabola</translation>
    </message>
    <message>
        <source>y = x³ / {500k}</source>
        <translation>y = x³ / {500k}</translation>
    </message>
    <message>
        <source>Показательная функция</source>
        <translation>Exponential function</translation>
    </message>
    <message>
        <source>y = 100 · {b} в степени x</source>
        <translation>y = 100 · {b} to the power x</translation>
    </message>
    <message>
        <source>y = {100k} / x</source>
        <translation>y = {100k} / x</translation>
    </message>
    <message>
        <source>Логарифмическая функция</source>
        <translation>Logarithmic function</translation>
    </message>
    <message>
        <source>y = логарифм x / 100 по основанию {b}</source>
        <translation>y = logarithm of x / 100 to the base {b}</translation>
    </message>
    <message>
        <source>y = x² / {k}</source>
        <translation>y = x² / {k}</translation>
    </message>
    <message>
        <source>y = {k} sin(x / {s})</source>
        <translation>y = {k} sin(x / {s})</translation>
    </message>
</context>
<context>
    <name>ToolTips</name>
    <message>
        <source>Масштаб графика, от 1 до 500</source>
        <translation>Scale of the graph, 1 to 500</translation>
    </message>
    <message>
        <source>Период синуса и косинуса: делитель от 25 до 150</source>
        <translation>Period of the sine and cosine: a divisor from 25 to 150</translation>
    </message>
    <message>
        <source>Назад: точка касания движется по графику влево</source>
        <translation>Backward: the point of tangency moves left along the graph</translation>
    </message>
    <message>
        <source>Вперёд: точка касания движется по графику вправо</source>
        <translation>Forward: the point of tangency moves right along the graph</translation>
    </message>
    <message>
        <source>Одна касательная: каждое нажатие сначала убирает прежние</source>
        <translation>One tangent: each press first removes the earlier ones</translation>
    </message>
    <message>
        <source>Пауза: точка касания стоит на месте</source>
        <translation>Pause: the point of tangency stands still</translation>
    </message>
    <message>
        <source>Быстрее: точка касания движется быстрее</source>
        <translation>Faster: the point of tangency moves faster</translation>
    </message>
    <message>
        <source>Медленнее: точка касания движется медленнее</source>
        <translation>Slower: the point of tangency moves slower</translation>
    </message>
</context>
<context>
    <name>krivona::AudioTrace</name>
    <message>
        <source>Звуковой след включён</source>
        <translation>Audio trace on</translation>
    </message>
    <message>
        <source>Звуковой след выключен</source>
        <translation>Audio trace off</translation>
    </message>
    <message>
        <source>Звук не может быть воспроизведён</source>
        <translation>No sound can be played</translation>
    </message>
</context>
<context>
    <name>krivona::DrawingExport</name>
    <message>
        <source>Сохранить чертёж</source>
        <translation>Save the drawing</translation>
    </message>
    <message>
        <source>Изображения PNG (*.png)</source>
        <translation>PNG images (*.png)</translation>
    </message>
    <message>
        <source>Не удалось сохранить чертёж в файл «%1»: %2.</source>
        <translation>Could not save the drawing in the file “%1”: %2.</translation>
    </message>
    <message>
        <source>Файл «%1» уже есть. Заменить его?</source>
        <translation>The file “%1” already exists. Replace it?</translation>
    </message>
</context>
<context>
    <name>krivona::DrawingPrint</name>
    <message>
        <source>%1, масштаб %2</source>
        <translation>%1, scale %2</translation>
    </message>
    <message>
        <source>, период %1</source>
        <translation>, period %1</translation>
    </message>
    <message>
        <source>, последняя точка касания x = %1</source>
        <translation>, last point of tangency x = %1</translation>
    </message>
    <message>
        <source>Печать чертежа</source>
        <translation>Print the drawing</translation>
    </message>
    <message>
        <source>Не удалось напечатать чертёж на «%1».</source>
        <translation>The drawing could not be printed on “%1”.</translation>
    </message>
</context>
<context>
    <name>krivona::HelpWindow</name>
    <message>
        <source>эта справка</source>
        <translation>this help</translation>
    </message>
    <message>
        <source>копирует чертёж в буфер обмена как изображение</source>
        <translation>copies the drawing to the clipboard as an image</translation>
    </message>
    <message>
        <source>сохраняет чертёж в файл PNG</source>
        <translation>saves the drawing as a PNG file</translation>
    </message>
    <message>
        <source>печатает чертёж с подписью</source>
        <translation>prints the drawing with a caption</translation>
    </message>
    <message>
        <source>закрывает окно и программу</source>
        <translation>closes the window and ends the program</translation>
    </message>
    <message>
        <source>переход между элементами окна; последний из них — чертёж</source>
        <translation>moves between the window&apos;s controls; the drawing is the last of them</translation>
    </message>
    <message>
        <source>нажимает кнопку, на которой фокус</source>
        <translation>presses the focused button</translation>
    </message>
    <message>
        <source>точка клавиатуры на один столбец влево или вправо</source>
        <translation>moves the keyboard point one column left or right</translation>
    </message>
    <message>
        <source>на десять столбцов</source>
        <translation>ten columns</translation>
    </message>
    <message>
        <source>к первому или последнему столбцу</source>
        <translation>to the first or the last column</translation>
    </message>
    <message>
        <source>строит касательную, как щелчок левой кнопкой</source>
        <translation>constructs the tangent, as a left click does</translation>
    </message>
    <message>
        <source>левая кнопка, пока клавиша нажата: со стрелками ведёт касательную</source>
        <translation>the left button while the key is down: with the arrows it drags the tangent</translation>
    </message>
    <message>
        <source>правая кнопка: точка касания движется от последней касательной</source>
        <translation>the right button: the point of tangency moves from the last tangent</translation>
    </message>
    <message>
        <source>останавливает движение, как кнопка паузы</source>
        <translation>stops the motion, as the pause button does</translation>
    </message>
    <message>
        <source>скорость движения больше или меньше</source>
        <translation>the speed up or down</translation>
    </message>
    <message>
        <source>Справка — Кривона</source>
        <translation>Help — Krivona</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Кривона</source>
        <translation>Krivona</translation>
    </message>
    <message>
        <source>Учебная программа о касательной к графику функции. Чертёж показывает оси координат и график выбранной функции: параболы, кубической параболы, гиперболы, показательной, логарифмической, синуса или косинуса. Верхний ползунок задаёт масштаб, для синуса и косинуса второй ползунок под панелями задаёт период.</source>
        <translation>A teaching program about the tangent line to the graph of a function. The drawing shows the coordinate axes and the graph of the chosen function: parabola, cubic parabola, hyperbola, exponential, logarithm, sine or cosine. The upper slider sets the scale; for the sine and cosine a second slider under the panels sets the period.</translation>
    </message>
    <message>
        <source>Нажатие левой кнопки мыши на чертеже строит касательную в столбце указателя: синюю прямую через всё окно и чёрную точку на графике; под списком функций — абсцисса точки касания в пикселях от начала координат. Перетаскивание ведёт касательную по графику, а движение указателя без кнопки проводит от точки графика линии к осям.</source>
        <translation>A press of the left mouse button on the drawing constructs the tangent at the pointer&apos;s column: a blue line across the window and a black dot on the graph; under the function list is the abscissa of the point of tangency, in pixels from the origin. Dragging moves the tangent along the graph, and moving the pointer without a button draws guide lines from the graph point to the axes.</translation>
    </message>
    <message>
        <source>Правая кнопка или кнопки «назад» и «вперёд» запускают движение точки касания по графику от последней касательной; кнопка между ними останавливает его, стрелки рядом со словом «скорость» задают скорость от 1 до 9. Флажок «Един. касат.» убирает прежние касательные при каждом новом нажатии.</source>
        <translation>The right button, or the backward and forward buttons, set the point of tangency moving along the graph from the last tangent; the button between them stops it, and the arrows beside “speed” set the speed from 1 to 9. The check box “One tangent” removes the earlier tangents at each new press.</translation>
    </message>
    <message>
        <source>Клавиши</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>Клавиши на чертеже</source>
        <translation>Keys on the drawing</translation>
    </message>
    <message>
        <source>Версия %1.</source>
        <translation>Version %1.</translation>
    </message>
    <message>
        <source>Свободная программа: её можно распространять и изменять на условиях GNU General Public License версии 3 или любой более поздней. Она распространяется без каких-либо гарантий.</source>
        <translation>Free software: you may share and change it under the GNU General Public License, version 3 or any later version. It comes with no warranty.</translation>
    </message>
    <message>
        <source>включает и выключает звуковой след графика</source>
        <translation>turns the audio trace of the graph on and off</translation>
    </message>
    <message>
        <source>проигрывает весь график слева направо за три секунды</source>
        <translation>plays the whole graph from left to right in three seconds</translation>
    </message>
</context>
<context>
    <name>krivona::ImageFile</name>
    <message>
        <source>файлы «.%1» не пишутся; дайте файлу имя на «.png» (или «.jpg», «.bmp»)</source>
        <translation>“.%1” files are not written; give the file a name ending in “.png” (or “.jpg”, “.bmp”)</translation>
    </message>
</context>
<context>
    <name>krivona::TForm1</name>
    <message>
        <source>Построение касательной</source>
        <translation>Constructing a tangent</translation>
    </message>
    <message>
        <source>скорость</source>
        <translation>speed</translation>
    </message>
    <message>
        <source>Един. касат.</source>
        <translation>One tangent</translation>
    </message>
    <message>
        <source>Кривона: касательная к графику</source>
        <translation>Krivona: the tangent line to a graph</translation>
    </message>
</context>
</TS>
