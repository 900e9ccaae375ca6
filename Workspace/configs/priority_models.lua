-- Model files to read before the first frame, so that they open at once. They are not added to the scene.
return {}
