#pragma once
// Resource numbers of the main program (also compiled into its tests).
#define TS_RES_ATTACH_BACK 2201
#define TS_RES_ATTACH_NORMAL 2202
#define TS_RES_ATTACH_HOVER 2203
