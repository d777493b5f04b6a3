// Calls none of strlen, memset and memcpy, nor the fortify entry points:
// linked with strlib::strlib, it defines them all the same; linked with
// libstrlib.a without the markers, only those the start-up code calls.
int main() { return 0; }
