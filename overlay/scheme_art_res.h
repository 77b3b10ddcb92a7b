#pragma once
// Resource numbers of the colour schemes' pictures: per picture kind (the
// order of SchemePicture) one number per scheme 0..2, then the suit strip and
// the info window's three backdrops.
#define TS_RES_SCHEME_ART 2300  // + 10 x kind + scheme
#define TS_RES_SUIT_STRIP 2390
#define TS_RES_VS_BACKDROP 2391  // + 0..2
