#pragma once

// Handing files and addresses to the desktop, and starting programs. Nothing goes through a shell, and whatever is
// started outlives this program.

#include <QStringList>

class QUrl;

enum class LaunchResult { Started, NoHandler, Failed };
enum class WindowSize { Normal, Maximized };

/// Opens an address with the program that the desktop has for it.
///
/// The opener may run for as long as that program does, so it is watched only for a moment, during which windows paint
/// and timers fire but input waits. One that has not failed by then counts as started.
LaunchResult openAddress(const QUrl& address);
/// Like openAddress. The file is never run, even when it is executable.
LaunchResult openFile(const QString& path);

/// Opens what someone typed as a web address, with or without "http://". Anything but a web page fails, so that shared
/// data can start nothing but the browser. An empty address starts the browser on a blank page.
LaunchResult openInBrowser(const QString& address);

/// Starts a program given by its path or found on PATH. Maximizing takes an X11 desktop with wmctrl.
bool startProgram(const QString& program, const QStringList& arguments = {}, WindowSize size = WindowSize::Normal);
