// Quarvel: a toolbox of technical calculators for electronics design.

#include "program.h"

int main(int argc, char *argv[])
{
    return runProgram(argc, argv);
}
