ui_state = {
    ["##language"] = 0,
}
