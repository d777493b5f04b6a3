// Calls none of strlen, memset and memcpy, nor the fortify entry points:
// linked with strlib::strlib, it defines them all the same.
int main() { return 0; }
