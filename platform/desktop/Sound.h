#pragma once

// Sounds are played by a helper program, so the audio libraries are never loaded here and a missing or stuck device
// holds nothing up. These calls return at once, and a new sound ends the one before it.

#include <QString>

/// Plays a WAV file. What cannot be played becomes the desktop's beep.
void playSound(const QString& path);
void playDefaultSound();
