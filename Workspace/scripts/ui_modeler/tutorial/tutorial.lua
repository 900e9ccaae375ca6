-- The heading of each page of the tutorial. Its text is in tutorial_text.lua.
return {
    { text = "1/6  Open a model" },
    { text = "2/6  Look around" },
    { text = "3/6  Select and place" },
    { text = "4/6  Inspect" },
    { text = "5/6  Design your own panels" },
    { text = "6/6  Script with nodes" },
}
