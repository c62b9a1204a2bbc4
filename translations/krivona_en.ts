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
    <name>krivona::ImageFile</name>
    <message>
        <source>файлы «.%1» не пишутся; дайте файлу имя на «.png» (или «.jpg», «.bmp»)</source>
        <translation>“.%1” files are not written; give the file a name ending in “.png” (or “.jpg”, “.bmp”)</translation>
    </message>
</context>
<context>
    <name>krivona::TForm1</name>
    <message>
        <source>Krivona: the tangent line to a graph</source>
        <translation>Krivona: the tangent line to a graph</translation>
    </message>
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
</context>
</TS>
