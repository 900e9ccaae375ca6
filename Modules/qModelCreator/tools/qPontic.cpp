#include "tools/qPontic.h"

PonticInstance currentPontic;
