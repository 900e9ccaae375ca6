-- The materials of materials_list.lua that load before the first frame. The others follow in the background.
return { "porcelain", "plaster", "clay", "brass", "jade", "cobalt" }
