# Joins the head of the help book and its topic files, in the order of their
# names, into one help file. Run with -DHEAD=file -DTOPICS=dir -DOUTPUT=file.
file(READ "${HEAD}" book)
file(GLOB topics "${TOPICS}/*.txt")
list(SORT topics)
foreach(topic IN LISTS topics)
  file(READ "${topic}" text)
  string(APPEND book "\n" "${text}")
endforeach()
file(WRITE "${OUTPUT}" "${book}")
