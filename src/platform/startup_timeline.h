#pragma once

// Where the time of a start goes. With MARLOWIN_TIMELINE naming a file, the marks made while the
// program starts are appended to it when the timeline is written: one line "milliseconds since
// the process was created<TAB>phase" each, and an empty line after the run. Without the variable
// a mark only tests a flag. Marks are made on the thread that began the timeline.
namespace timeline {

// Reads the variable; `sinceProcessStart` is how long, in milliseconds, the process had run when
// this was called.
void begin(double sinceProcessStart);
// `phase` is a literal: it is kept, not copied.
void mark(const char* phase);
// Appends the marks to the file, once; later marks are dropped.
void write();

} // namespace timeline
