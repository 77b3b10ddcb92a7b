// Stand-ins for Corvlib.dll in the loader tests: one without the ScoreC
// entry, one that scores every hand 0x777777 (to tell a planted copy from the
// real library).
#include <cstdint>

#if defined(TS_FAKE_NO_ENTRY)
extern "C" __declspec(dllexport) int32_t ScoreD(int32_t) { return 0; }
#else
extern "C" __declspec(dllexport) int32_t ScoreC(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t,
                                                int32_t) {
  return 0x777777;
}
#endif
