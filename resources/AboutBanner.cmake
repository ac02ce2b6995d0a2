# The about box's banner: painted at build time and embedded in the program as a byte array that
# aboutBannerJpeg() returns. The .jpg beside it is the same picture, for looking at.
set(MARLOWIN_ABOUT_BANNER_JPG ${CMAKE_BINARY_DIR}/generated/about_banner.jpg)
set(MARLOWIN_ABOUT_BANNER_SOURCE ${CMAKE_BINARY_DIR}/generated/about_banner.cpp)
add_custom_command(
  OUTPUT ${MARLOWIN_ABOUT_BANNER_SOURCE} ${MARLOWIN_ABOUT_BANNER_JPG}
  COMMAND host::make_skins banner ${MARLOWIN_ABOUT_BANNER_JPG} ${MARLOWIN_ABOUT_BANNER_SOURCE}
  DEPENDS host::make_skins
  COMMENT "Painting the about box's banner"
  VERBATIM
)
