/*
 * Hands the command line unchanged to Main::Run, whose result becomes the process exit code.
 */
#include "Main.h"

int main(int argc, char** argv) { return Main::Run(argc, argv); }
