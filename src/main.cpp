/*
 * Passes the arguments to RunMain and returns its result as exit code.
 */
#include "app/Main.h"

int main(int argc, char** argv) { return Zonko::RunMain(argc, argv, Zonko::kWindowHandOver); }
