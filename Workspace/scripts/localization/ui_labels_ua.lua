-- Ukrainian. A key is a text exactly as the layout or a script has it; a text that is not listed is shown as it is.
return {
    -- The toolbar
    ["Open"] = "Відкрити",
    ["Add a model to the scene"] = "Додати модель до сцени",
    ["Save"] = "Зберегти",
    ["Save the selected model to a file"] = "Зберегти вибрану модель у файл",
    ["Undo"] = "Скасувати",
    ["Take back the last change"] = "Скасувати останню зміну",
    ["Redo"] = "Повторити",
    ["Repeat the change that was taken back"] = "Повторити скасовану зміну",
    ["Wireframe"] = "Каркас",
    ["Show edges instead of surfaces"] = "Показати ребра замість поверхонь",
    ["UI Editor"] = "Редактор UI",
    ["Design these panels"] = "Змінити ці панелі",
    ["Node editor"] = "Редактор вузлів",
    ["Build a script from nodes"] = "Скласти скрипт із вузлів",
    ["Tutorial"] = "Навчання",
    ["A short tour"] = "Короткий огляд",

    -- The tools
    ["Tools"] = "Інструменти",
    ["Select and move"] = "Вибір і переміщення",
    ["Click a model to select it, with Ctrl to add more. Drag a handle to move it and a ring to turn it."] =
        "Клацніть модель, щоб вибрати її; з Ctrl — кілька. Маркери пересувають, кільця повертають.",
    ["Lay flat"] = "Покласти на грань",
    ["Click a face of a model to stand the model on it."] = "Клацніть грань моделі, щоб поставити модель на неї.",
    ["Distance"] = "Відстань",
    ["Click two points on a model to see how far apart they are."] =
        "Клацніть дві точки на моделі, щоб побачити відстань між ними.",
    ["Size"] = "Розміри",
    ["The box shows the size of the selected model along each axis."] =
        "Рамка показує розмір вибраної моделі вздовж кожної осі.",
    ["Normals"] = "Нормалі",
    ["Length"] = "Довжина",
    ["Width"] = "Товщина",
    ["Count"] = "Кількість",
    ["Cross-section"] = "Переріз",
    ["Drag the arrows and rings on the model to move the plane."] =
        "Тягніть стрілки та кільця на моделі, щоб рухати площину.",
    ["Two clicks measure, the wheel zooms, the right button pans."] =
        "Два кліки — вимір, коліщатко — масштаб, права кнопка — зсув.",
    ["Heat map"] = "Теплова карта",
    ["Blocking undercuts"] = "Теплова карта",
    ["The warmer a dot, the further the surface overhangs there. The scale is in degrees."] =
        "Що тепліший колір точки, то більше там нависає поверхня. Шкала — у градусах.",

    -- The statistics
    ["Statistics"] = "Статистика",
    ["Selected faces"] = "Обрано граней",
    ["Selected vertices"] = "Обрано вершин",
    ["Frames a second"] = "Кадри за секунду",
    ["Processor, %"] = "Процесор, %",
    ["Memory, MiB"] = "Пам’ять, МіБ",

    -- The scene and its selected object
    ["Scene"] = "Сцена",
    ["Object"] = "Об’єкт",
    ["Position"] = "Позиція",
    ["Rotation"] = "Поворот",
    ["Scale"] = "Масштаб",
    ["Reset"] = "Скинути",
    ["Delete"] = "Видалити",
    ["Material"] = "Матеріал",
    ["Porcelain"] = "Фарфор",
    ["Plaster"] = "Гіпс",
    ["Clay"] = "Глина",
    ["Brass"] = "Латунь",
    ["Jade"] = "Нефрит",
    ["Cobalt"] = "Кобальт",

    -- Greeting, updates and leaving
    ["Welcome"] = "Вітаємо",
    ["Open an STL, OBJ, PLY, FBX or DAE file to begin."] = "Щоб почати, відкрийте файл STL, OBJ, PLY, FBX або DAE.",
    ["No model at hand? Choose the sample in the dialog:\nrun → content → vase.ply."] =
        "Немає моделі під рукою? Виберіть зразок у діалозі:\nrun → content → vase.ply.",
    ["Open a model"] = "Відкрити модель",
    ["Take the tour"] = "Короткий огляд",
    ["UpdateToast"] = "Доступна нова версія",
    ["Download"] = "Завантажити",
    ["Later"] = "Пізніше",
    ["Done!"] = "Готово!",
    ["The download failed"] = "Не вдалося завантажити",
    ["Quit"] = "Вийти",
    ["Do you want to close Quarn Engine?"] = "Закрити Quarn Engine?",
    ["Changes to models, panels and graphs that you have not saved will be lost."] =
        "Незбережені зміни моделей, панелей і графів буде втрачено.",
    ["Cancel"] = "Залишитися",

    -- The tutorial
    ["Close"] = "Закрити",
    ["Back"] = "Назад",
    ["Next"] = "Далі",
    ["1/6  Open a model"] = "1/6  Відкрийте модель",
    ["2/6  Look around"] = "2/6  Роздивіться",
    ["3/6  Select and place"] = "3/6  Виберіть і розмістіть",
    ["4/6  Inspect"] = "4/6  Дослідіть",
    ["5/6  Design your own panels"] = "5/6  Створіть власні панелі",
    ["6/6  Script with nodes"] = "6/6  Програмуйте вузлами",
    ["Press Open and choose a file, such as run → content → vase.ply. Every model you open joins the list on the right."] =
        "Натисніть «Відкрити» й виберіть файл, як-от run → content → vase.ply. Кожна відкрита модель з’являється у списку праворуч.",
    ["Drag with the right mouse button to circle the model and with the middle one to pan. The wheel zooms."] =
        "Тягніть правою кнопкою миші, щоб обертати вид, а середньою — щоб зсувати його. Коліщатко змінює масштаб.",
    ["Click a model, then drag its handles and rings or the numbers of the Object panel. Undo takes a move back."] =
        "Клацніть модель і тягніть її маркери, кільця або числа на панелі «Об’єкт». Переміщення можна скасувати.",
    ["The tools on the left measure the selected model and show its normals, a cut through it, and where it overhangs."] =
        "Інструменти ліворуч вимірюють вибрану модель, показують її нормалі, переріз і місця нависання.",
    ["The UI Editor changes these panels: move widgets, add your own and give them scripts. Its toolbar button also closes it."] =
        "У редакторі UI можна пересувати елементи, додавати власні та призначати їм скрипти. Та сама кнопка його й закриває.",
    ["Press Ctrl+E, then point at the bottom edge for the content browser. Double-click scripts → graphs → hello.graph.lua to see a script as nodes."] =
        "Натисніть Ctrl+E і наведіть на нижній край, щоб відкрити оглядач. Двічі клацніть scripts → graphs → hello.graph.lua, щоб побачити вузли скрипту.",
}
