-- Every material file. An imported model starts with one of the first two, so those are neutral.
return {
    "content/materials/porcelain.mat",
    "content/materials/plaster.mat",
    "content/materials/clay.mat",
    "content/materials/brass.mat",
    "content/materials/jade.mat",
    "content/materials/cobalt.mat",
}
