-- The camera of the 3D view.
variables = {
    -- The vertical angle of view in degrees, from 5 to 120. It can be changed while the engine runs.
    { name = "camera_fov", type = "float", value = 40.0 },

    -- Where the camera starts, looking at the origin. Loading a model keeps this direction.
    { name = "camera_start_x", type = "float", value = 55.0 },
    { name = "camera_start_y", type = "float", value = 45.0 },
    { name = "camera_start_z", type = "float", value = 90.0 },
}
