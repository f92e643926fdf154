/*
 * Hands the run to runTestProgram, with no step before the application.
 */
#include "test_program.h"

int main(int argc, char** argv) { return runTestProgram(argc, argv); }
