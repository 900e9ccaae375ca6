/*
 * Defines the one view state, in which `onKey` records held keys.
 */
#include "viewport/qViewportState.h"

ViewportState g_viewport;
