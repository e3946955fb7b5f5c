// zonko-window: the zonko command with the window backend in the process (see app/WindowHandOver.h).
#include "app/Main.h"
#include "app/window/Window.h"

int main(int argc, char** argv) { return Zonko::RunMain(argc, argv, Zonko::kWindowBackend); }
