// strlen, memset and memcpy under their plain C names on 64-bit ELFv2 POWER
// (ppc64el), each one branch to the routine's hidden second name
// (local_names.h), written in assembler: GCC never ends a function with a
// branch to one defined in another object there, since the callee might run
// on another TOC and nothing would restore the caller's r2 after it; it calls
// it and returns, in a frame of its own.
//
// The branch is sound because the target is hidden: the linker binds it
// within this module and branches to its local entry point, which expects
// r2 to hold this module's TOC pointer. A caller from within the module has
// it there already and enters at the plain name's local entry point, at the
// branch; a caller from another module (through its PLT stub, with r12 the
// plain name's address) enters at the global entry point, which sets r2
// first. Were the module's TOC ever split in two, the linker would refuse
// the branch rather than miscompile it. Only the strlib archive and the
// preload object hold these objects, as they hold plain_names.cpp's elsewhere.
#include "strlib/object.h"

asm(R"(
  .macro strlib_branch name, target
  .globl \name
  .type \name, @function
  .p2align 4
\name:
0:addis 2, 12, .TOC.-0b@ha
  addi 2, 2, .TOC.-0b@l
  .localentry \name, . - \name
  .hidden \target
  b \target
  .size \name, . - \name
  .endm
)");

// One object per name (object.h), each with its marker, as in plain_names.cpp.
#if STRLIB_OBJECT(strlen)
asm(".pushsection .text\n\tstrlib_branch strlen, _ZN6strlib6detail12local_strlenEPKc\n\t.popsection");
STRLIB_MARKER(c_strlen)
#endif

#if STRLIB_OBJECT(memset)
asm(".pushsection .text\n\tstrlib_branch memset, _ZN6strlib6detail12local_memsetEPvim\n\t.popsection");
STRLIB_MARKER(c_memset)
#endif

#if STRLIB_OBJECT(memcpy)
asm(".pushsection .text\n\tstrlib_branch memcpy, _ZN6strlib6detail12local_memcpyEPvPKvm\n\t.popsection");
STRLIB_MARKER(c_memcpy)
#endif
