# The web edition's tests, on the page werkzeug/bauen.sh --tests builds into SIGMORA_WEB_BAU.
# Not in the sanitizer round: the browser runs no code of this build.
set(SIGMORA_WEB_BAU ${PROJECT_SOURCE_DIR}/build-web CACHE PATH "The emscripten build of the web edition")
if(NOT SIGMORA_SANITIZE)
  # The web core under Node: the hash of every state of the guard's walk, as the desktop's.
  find_program(NODE NAMES node nodejs REQUIRED)
  set(KNOTEN ${SIGMORA_WEB_BAU}/web-bau/sigmora_pruefsummen_knoten.js)
  add_test(NAME Web_Pruefsummen
    COMMAND sh -c "${NODE} ${KNOTEN} | diff -u ${PROJECT_SOURCE_DIR}/tests/daten/pruefsummen.txt -")
  add_test(NAME Web_Pruefsummen_en
    COMMAND sh -c "${NODE} ${KNOTEN} --sprache en | diff -u ${PROJECT_SOURCE_DIR}/tests/daten/pruefsummen_en.txt -")
  # Formulas beyond double's range: the same verdict and samples in the page's core as here.
  add_test(NAME Web_Formelwerte
    COMMAND sh -c "$<TARGET_FILE:sigmora_formelwerte> > formelwerte_nativ.txt && ${NODE} ${SIGMORA_WEB_BAU}/web-bau/sigmora_formelwerte_knoten.js | diff -u formelwerte_nativ.txt -")
  # Pixel counts rounded in integers in the page's core, as the library rounds them.
  add_test(NAME Web_Pixelrundung COMMAND ${NODE} ${SIGMORA_WEB_BAU}/signals/sigmora_pixelrundung_knoten.js)
  # The page in headless chromium: controls, keys, pointer, downloads, address, scales.
  add_test(NAME Web_Seite COMMAND /usr/bin/python3 ${CMAKE_CURRENT_LIST_DIR}/seite_pruefen.py)
  set_tests_properties(Web_Seite PROPERTIES TIMEOUT 900 ENVIRONMENT
    "SIGMORA_SEITE=${SIGMORA_WEB_BAU}/web;SIGMORA_DATEN=${PROJECT_SOURCE_DIR}/tests/daten;SIGMORA_PROGRAMM=$<TARGET_FILE:sigmora>")
  # The learning functions on the page: the seed from the address, keys, a sketch.
  add_test(NAME Web_Lernen COMMAND /usr/bin/python3 ${CMAKE_CURRENT_LIST_DIR}/lernen_pruefen.py)
  set_tests_properties(Web_Lernen PROPERTIES TIMEOUT 300 ENVIRONMENT
    "SIGMORA_SEITE=${SIGMORA_WEB_BAU}/web;SIGMORA_DATEN=${PROJECT_SOURCE_DIR}/tests/daten")
  # The service worker: new releases, a damaged cache, missing files said in the page's language.
  add_test(NAME Web_Dienst COMMAND /usr/bin/python3 ${CMAKE_CURRENT_LIST_DIR}/dienst_pruefen.py)
  set_tests_properties(Web_Dienst PROPERTIES TIMEOUT 300 ENVIRONMENT
    "SIGMORA_SEITE=${SIGMORA_WEB_BAU}/web;SIGMORA_DATEN=${PROJECT_SOURCE_DIR}/tests/daten")
  # The state in the address, the page in one file and in a frame, every screen's layout.
  add_test(NAME Web_Schirme COMMAND /usr/bin/python3 ${CMAKE_CURRENT_LIST_DIR}/schirme_pruefen.py)
  set_tests_properties(Web_Schirme PROPERTIES TIMEOUT 900 ENVIRONMENT
    "SIGMORA_SEITE=${SIGMORA_WEB_BAU}/web;SIGMORA_DATEN=${PROJECT_SOURCE_DIR}/tests/daten")
  # Full screen by F11, Esc and the button in a browser with a window on an X server.
  add_test(NAME Web_Vollbild COMMAND xvfb-run -a -s "-screen 0 1280x720x24"
           /usr/bin/python3 ${CMAKE_CURRENT_LIST_DIR}/vollbild_pruefen.py)
  set_tests_properties(Web_Vollbild PROPERTIES TIMEOUT 300 ENVIRONMENT
    "SIGMORA_SEITE=${SIGMORA_WEB_BAU}/web")
endif()
