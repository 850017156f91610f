# Replays the fuzz corpus (the golden fixtures and fuzz/corpus/) through the fuzz entry point.
add_executable(nrbf_corpus_replay ${CMAKE_SOURCE_DIR}/fuzz/nrbf_corpus_replay.cpp
                                  ${CMAKE_SOURCE_DIR}/fuzz/nrbf_decode_fuzz.cpp)
target_link_libraries(nrbf_corpus_replay PRIVATE setpiece_game)
setpiece_warnings(nrbf_corpus_replay)
add_test(NAME nrbf_corpus_replay
         COMMAND nrbf_corpus_replay ${CMAKE_CURRENT_SOURCE_DIR}/data/nrbf
                 ${CMAKE_SOURCE_DIR}/fuzz/corpus)
