# Writes OUT: the window unit IN with BODY put into the transport routine's empty body, as a
# student would write it there. Fails when the routine cannot be found, so the tests never run
# the empty routine by mistake.
file(READ ${IN} unit)
file(READ ${BODY} body)
string(REGEX MATCH "transportiere = \\[&\\]\\([^)]*\\) {\n" header "${unit}")
if(header STREQUAL "")
    message(FATAL_ERROR "${IN}: no routine 'transportiere = [&](...) {' to fill")
endif()
string(REPLACE "${header}" "${header}${body}" filled "${unit}")
file(WRITE ${OUT} "${filled}")
