// The program from start to end: start-up, the message loop, exit. Its entry calls it; the window
// tests run it in a process of their own.
#pragma once

int RunSetwise(int argc, char** argv);
