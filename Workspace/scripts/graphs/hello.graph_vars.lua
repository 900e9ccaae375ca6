variables = {
    { name = "greeting", type = "string", value = "Hello from a graph!" }
}
