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
        <source>График функции «%1». Точка клавиатуры: x = %2, %3. Последняя точка касания: x = %4, %5. Координаты в пикселях от начала координат.</source>
        <translation>The graph of the function “%1”. Keyboard point: x = %2, %3. Last point of tangency: x = %4, %5. Coordinates in pixels from the origin.</translation>
    </message>
    <message>
        <source>функция не определена</source>
        <translation>the function is not defined</translation>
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
