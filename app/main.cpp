// Setwise: the program's entry.
#include "Program.h"

int main(int argc, char** argv) { return RunSetwise(argc, argv); }
