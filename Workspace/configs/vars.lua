-- The engine's switches and settings. Scripts and graphs reach them by name, and so does the console: wireframe = true
-- Change the values freely, but keep every entry and its type: the engine stops when it misses one.
variables = {
    -- The 3D view
    { name = "wireframe", type = "bool", value = false },
    { name = "camera_snap", type = "bool", value = false },
    { name = "block_mouse_scroll", type = "bool", value = false },
    { name = "block_mouse_rotation", type = "bool", value = false },
    { name = "showDeformationMap", type = "bool", value = false },

    -- True from a request to close the window until it is answered
    { name = "showConfirmExitPopup", type = "bool", value = false },

    -- The transform gizmo
    { name = "draw_guizmo", type = "bool", value = true },
    { name = "rotation_guizmo_scale", type = "float", value = 1.0 },

    -- The text tool's gizmo and preview
    { name = "isDrawPreview", type = "bool", value = false },

    -- Editor windows and modes
    { name = "ui_editor_mode", type = "bool", value = false },
    { name = "isShowNodeEditor", type = "bool", value = false },
    { name = "EnableDebugMode", type = "bool", value = false },
    { name = "isShowPerfomanceMonitor", type = "bool", value = false },
    { name = "guizmo_debug_info", type = "bool", value = false },

    -- Panels and widgets
    { name = "DarkStyle", type = "bool", value = true },
    { name = "drag_float_speed", type = "float", value = 0.1 },

    -- One-shot requests: a script sets one, the next frame clears it and acts
    { name = "isLoadModel", type = "bool", value = false },
    { name = "isMultyLoadModel", type = "bool", value = false },
    { name = "isSaveModel", type = "bool", value = false },
    { name = "is_build_plate", type = "bool", value = false },

    -- Updates
    { name = "local_version", type = "string", value = "" },
    { name = "remote_version", type = "string", value = "" },
    { name = "update_description", type = "string", value = "" },
    { name = "update_result", type = "string", value = "" },
    { name = "show_update_panel", type = "bool", value = false },

    -- The tutorial
    { name = "tutorial_step", type = "int", value = 1 },
    { name = "tutorial_text", type = "int", value = 1 },

    -- The orientation cube, in canvas units
    { name = "isDrawbaseGizmoSize", type = "bool", value = false },
    { name = "baseGizmoSize", type = "float", value = 110.0 },
    { name = "baseGizmoX", type = "float", value = 1160.0 },
    { name = "baseGizmoY", type = "float", value = 590.0 },

    -- The normals tool
    { name = "tool_normals_line_flip", type = "bool", value = false },
    { name = "tool_normals_scale", type = "float", value = 0.02 },
    { name = "tool_normals_line_scale", type = "float", value = 1.0 },
    { name = "tool_normals_line_maxLines", type = "float", value = 1500.0 },

    -- The cross-section tool
    { name = "g_Cross_disk_radius", type = "float", value = 0.0 }, -- 0 fits the disk to the model
    { name = "g_Cross_searchThickness", type = "float", value = 0.01 },
    { name = "g_Cross_scale_2D", type = "float", value = 0.85 },

    -- The placement gizmo: its size, then where it stands, written every frame
    { name = "gizmoGlobalScale_pontic", type = "float", value = 2.0 },
    { name = "prim_guizmo_posX", type = "float", value = 0.0 },
    { name = "prim_guizmo_posY", type = "float", value = 0.0 },
    { name = "prim_guizmo_posZ", type = "float", value = 0.0 },
    { name = "prim_guizmo_rotX", type = "float", value = 0.0 },
    { name = "prim_guizmo_rotY", type = "float", value = 0.0 },
    { name = "prim_guizmo_rotZ", type = "float", value = 0.0 },
    { name = "prim_guizmo_rotW", type = "float", value = 1.0 },
    { name = "prim_guizmo_scaleX", type = "float", value = 1.0 },
    { name = "prim_guizmo_scaleY", type = "float", value = 1.0 },
    { name = "prim_guizmo_scaleZ", type = "float", value = 1.0 },
}
