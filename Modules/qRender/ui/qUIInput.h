#pragma once

#include "qInputEvents.h"
#include "ui/qUIKeys.h"

struct ImGuiIO;

// Dear ImGui 1.86 takes its input as state in `ImGuiIO`. These write it; without a context they do nothing.

void FeedUI(const InputEvent& event);
void FeedUIDisplaySize();

/// Whether a text field has the keyboard.
bool IsUITakingText();

/// The key's place in `ImGuiIO::KeysDown`; negative for what is no key.
int UIKeyIndex(UIKey key);

/// Tells Dear ImGui where the keys are that its own widgets use.
void InstallKeyMap(ImGuiIO& io);
