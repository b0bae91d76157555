#pragma once

struct PrintJob;

/// Prints a job under the busy pointer. For a PDF file it first asks for the name, and Cancel there prints nothing.
/// A failure is an Error.
void spool(PrintJob job);
