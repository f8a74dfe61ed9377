/*
 * Runs the desktop game, whose result becomes the exit code.
 */
#include "app/desktopGame.hpp"

int main(int argc, char** argv) {
  return vantoro::runOnDesktop(vantoro::desktopGame(), argc, argv);
}
