-- The panels and their widgets, on a canvas of 1280 x 720 that is stretched over the window.
--
-- The engine reads only the table `panels` at the end. Saving from the UI Editor replaces this file with that table,
-- written out in full.

local color = {
    bar = { 0.082, 0.090, 0.110, 1 },
    panel = { 0.106, 0.118, 0.141, 1 },
    field = { 0.161, 0.180, 0.216, 1 },
    button = { 0.204, 0.231, 0.278, 1 },
    hover = { 0.267, 0.306, 0.369, 1 },
    accent = { 0.110, 0.500, 0.470, 1 },
    bright = { 0.251, 0.784, 0.729, 1 },
    text = { 0.878, 0.894, 0.918, 1 },
    faint = { 0.620, 0.655, 0.710, 1 },
    ink = { 0.080, 0.090, 0.110, 1 },
}

local function lighter(base)
    return { base[1] + 0.07, base[2] + 0.07, base[3] + 0.07, 1 }
end

local function buttonLook(background, text)
    return {
        bgColor = background, hoverColor = lighter(background), activeColor = color.accent,
        textColor = text or color.text, cornerRounding = 4, padding = { 2, 2 },
    }
end

local look = { flat = buttonLook(color.bar), plain = buttonLook(color.button), accent = buttonLook(color.accent) }

-- A box is { x, y, width, height }. A widget's counts from its panel's corner, title bar included.
local function place(box, fields)
    fields.position = { box[1], box[2] }
    fields.size = { box[3], box[4] }
    return fields
end

local widgetCount = 0

local function widget(kind, name, box, fields)
    widgetCount = widgetCount + 1
    fields.type = kind
    fields.id = name or kind .. "_" .. widgetCount
    fields.name = fields.id
    return place(box, fields)
end

-- A button is named after its script. In safe mode it asks for a selected object before it runs that.
local function button(box, label, script, options)
    options = options or {}
    return widget("button", options.name or script, box, {
        label = label, script = script .. ".lua", tooltip = options.tip,
        style = options.look or look.plain, safeMode = options.safeMode or false,
    })
end

local function label(box, text, textColor, name)
    return widget("label", name, box, { text = text, style = { textColor = textColor or color.faint } })
end

local function bar(box, barColor, name)
    return widget("Separator", name, box, {
        style = { color = barColor, thickness = box[3], padding = 0, vertical = true },
    })
end

local function panel(name, box, elements, options)
    options = options or {}
    return place(box, {
        id = name, name = name, elements = elements, visible = not options.hidden,
        isStatic = true, noCollapse = true, noScrollbar = not options.scrolls, noTitleBar = options.noTitleBar,
        style = options.style or { bgColor = color.panel, rounding = 6, padding = 8 },
    })
end

-- The toolbar

local function command(x, width, text, script, tip)
    return button({ x, 6, width, 28 }, text, script, { look = look.flat, tip = tip })
end

local function divider(x)
    return bar({ x, 10, 1, 20 }, color.hover)
end

local toolbar = panel("Toolbar", { 0, 0, 1280, 40 }, {
    button({ 8, 6, 96, 28 }, "Open", "open_model", { look = look.accent, tip = "Add a model to the scene" }),
    button({ 108, 6, 88, 28 }, "Save", "save_model",
           { look = look.flat, tip = "Save the selected model to a file", safeMode = true }),
    divider(202),
    command(208, 92, "Undo", "undo", "Take back the last change"),
    command(304, 92, "Redo", "redo", "Repeat the change that was taken back"),
    divider(402),
    command(408, 96, "Wireframe", "toggle_wireframe", "Show edges instead of surfaces"),
    divider(510),
    command(516, 112, "UI Editor", "open_ui_editor", "Design these panels"),
    command(632, 136, "Node editor", "toggle_node_editor", "Build a script from nodes"),
    command(1040, 96, "Tutorial", "toggle_tutorial", "A short tour"),

    -- Keep this the only combo box: whichever is restored at start-up sets the language, by its index.
    widget("ComboBox", "language", { 1144, 8, 128, 24 }, {
        label = "##language", optionsCount = 2, safeMode = false,
        items = {
            { label = "English", script = "language_english.lua" },
            { label = "Українська", script = "language_ukrainian.lua" },
        },
        style = { bgColor = 0xFF372E29, textColor = 0xFFEAE4E0, paddingX = 8, paddingY = 5 },
    }),
}, { noTitleBar = true, style = { bgColor = color.bar, rounding = 0, padding = 8 } })

-- The left side: the tools, the active one's panel, the statistics

local function tool(row, text, script, needsObject)
    return button({ 8, 35 + 30 * row, 200, 26 }, text, script, { safeMode = needsObject })
end

local tools = panel("Tools", { 8, 48, 216, 249 }, {
    tool(0, "Select and move", "tool_select"),
    tool(1, "Lay flat", "tool_lay_flat"),
    tool(2, "Distance", "tool_distance"),
    tool(3, "Size", "tool_size", true),
    tool(4, "Normals", "tool_normals", true),
    tool(5, "Cross-section", "tool_cross_section", true),
    tool(6, "Heat map", "tool_heat_map", true),
    bar({ 8, 35, 5, 26 }, color.bright, "tool_marker"),
})

local function toolHint(name, text)
    return panel(name, { 8, 305, 216, 104 }, { label({ 10, 35, 198, 66 }, text) }, { hidden = true })
end

local function normalsSlider(row, text, name, min, max, value)
    return widget("SliderInt", name, { 8, 35 + 30 * row, 122, 24 }, {
        label = text, script = "normals_settings.lua", min = min, max = max, value = value,
        style = {
            bgColor = color.field, frameHoveredColor = color.button, frameActiveColor = color.button,
            grabColor = color.accent, grabActiveColor = color.accent, textColor = color.text,
        },
    })
end

local normals = panel("Normals", { 8, 305, 216, 126 }, {
    normalsSlider(0, "Length", "normals_length", 1, 15, 2),
    normalsSlider(1, "Width", "normals_width", 1, 4, 1),
    normalsSlider(2, "Count", "normals_count", 100, 10000, 3000),
}, { hidden = true })

-- The view is always 600 x 600. The panel cuts off its right edge, to leave the model in sight.
local crossSection = panel("Cross-section", { 800, 48, 472, 648 }, {
    widget("cross_section", "cross_section", { 0, 0, 600, 600 }, {}),
    label({ 12, 37, 448, 40 }, "Drag the arrows and rings on the model to move the plane.", color.ink),
    label({ 12, 629, 452, 17 }, "Two clicks measure, the wheel zooms, the right button pans."),
}, { hidden = true, style = { bgColor = color.panel, rounding = 6, padding = 0 } })

local figures = {}
for row, figure in ipairs({
    { "Selected faces", "stat_triangles" },
    { "Selected vertices", "stat_vertices" },
    { "Frames a second", "stat_fps" },
    { "Processor, %", "stat_cpu" },
    { "Memory, MiB", "stat_memory" },
}) do
    figures[#figures + 1] = label({ 10, 15 + 20 * row, 134, 18 }, figure[1])
    figures[#figures + 1] = label({ 146, 15 + 20 * row, 66, 18 }, "0", color.text, figure[2])
end
local statistics = panel("Statistics", { 8, 571, 216, 141 }, figures)

-- The right side: the scene and its selected object

local scene = panel("Scene", { 1000, 48, 272, 160 }, {
    widget("scene_objects", "scene_objects", { 8, 35, 256, 117 }, {}),
}, { scrolls = true, style = { bgColor = color.panel, rounding = 6, padding = 12 } })

local function placement(row, text, property)
    return widget("DragFloat3", "object_" .. property, { 8, 35 + 28 * row, 188, 24 }, {
        label = text, script = "set_" .. property .. ".lua",
        style = { bgColor = color.field, textColor = color.text },
    })
end

local object = panel("Object", { 1000, 216, 272, 156 }, {
    placement(0, "Position", "position"),
    placement(1, "Rotation", "rotation"),
    placement(2, "Scale", "scale"),
    button({ 8, 122, 126, 26 }, "Reset", "reset_object", { safeMode = true }),
    button({ 138, 122, 126, 26 }, "Delete", "delete_object", { safeMode = true }),
}, { hidden = true })

local function swatch(column, row, text, material, shade)
    return button({ 8 + 87 * column, 35 + 30 * row, 82, 26 }, text, "material_" .. material,
                  { look = buttonLook(shade, color.ink), safeMode = true })
end

local material = panel("Material", { 1000, 380, 272, 99 }, {
    swatch(0, 0, "Porcelain", "porcelain", { 0.86, 0.87, 0.88, 1 }),
    swatch(1, 0, "Plaster", "plaster", { 0.72, 0.71, 0.68, 1 }),
    swatch(2, 0, "Clay", "clay", { 0.82, 0.52, 0.39, 1 }),
    swatch(0, 1, "Brass", "brass", { 0.84, 0.69, 0.35, 1 }),
    swatch(1, 1, "Jade", "jade", { 0.33, 0.72, 0.63, 1 }),
    swatch(2, 1, "Cobalt", "cobalt", { 0.46, 0.61, 0.92, 1 }),
}, { hidden = true })

-- What comes and goes

local welcome = panel("Welcome", { 440, 260, 400, 150 }, {
    label({ 16, 40, 376, 18 }, "Open an STL, OBJ, PLY, FBX or DAE file to begin.", color.text),
    label({ 16, 64, 376, 36 }, "No model at hand? Choose the sample in the dialog:\nrun → content → vase.ply."),
    button({ 16, 104, 180, 32 }, "Open a model", "open_model", { look = look.accent, name = "welcome_open" }),
    button({ 204, 104, 180, 32 }, "Take the tour", "toggle_tutorial", { name = "welcome_tour" }),
})

local tutorial = panel("Tutorial", { 232, 556, 440, 130 }, {
    label({ 12, 12, 416, 18 }, "", color.bright, "tutorial_heading"),
    label({ 12, 36, 416, 54 }, "", color.text, "tutorial_body"),
    button({ 12, 94, 96, 26 }, "Close", "toggle_tutorial", { name = "tutorial_close" }),
    button({ 230, 94, 96, 26 }, "Back", "tutorial_back"),
    button({ 332, 94, 96, 26 }, "Next", "tutorial_next", { look = look.accent }),
}, { hidden = true, noTitleBar = true })

-- The engine shows this one, and fills in the two named labels.
local update = panel("UpdateToast", { 450, 48, 340, 150 }, {
    label({ 12, 36, 316, 54 }, "", color.text, "update_description"),
    label({ 12, 92, 316, 18 }, "", color.bright, "updater_ind"),
    button({ 12, 114, 154, 26 }, "Download", "update_download", { look = look.accent }),
    button({ 174, 114, 154, 26 }, "Later", "update_later"),
}, { hidden = true })

local quit = panel("Quit", { 440, 260, 400, 150 }, {
    label({ 16, 40, 376, 18 }, "Do you want to close Quarn Engine?", color.text),
    label({ 16, 64, 376, 36 }, "Changes to models, panels and graphs that you have not saved will be lost."),
    button({ 16, 104, 180, 32 }, "Quit", "exit_confirm", { look = buttonLook({ 0.66, 0.24, 0.24, 1 }) }),
    button({ 204, 104, 180, 32 }, "Cancel", "exit_cancel"),
}, { hidden = true })

panels = {
    toolbar, tools, statistics, scene, object, material,
    toolHint("Select and move", "Click a model to select it, with Ctrl to add more. Drag a handle to move it and a ring to turn it."),
    toolHint("Lay flat", "Click a face of a model to stand the model on it."),
    toolHint("Distance", "Click two points on a model to see how far apart they are."),
    toolHint("Size", "The box shows the size of the selected model along each axis."),
    toolHint("Blocking undercuts", "The warmer a dot, the further the surface overhangs there. The scale is in degrees."),
    normals, crossSection, welcome, tutorial, update, quit,
}
