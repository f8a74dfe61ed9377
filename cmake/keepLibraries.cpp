// Linked only into sanitized programs. The graphics driver keeps memory in its globals, and would
// be unloaded before the leak check, which would then report all of it and be unable to name the
// owner.
extern "C" int dlclose(void* /*library*/) {
  return 0;
}
