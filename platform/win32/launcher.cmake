# What the launcher's part of the Windows layer needs: threads, HTTP and PNG dumps.
find_package(Threads REQUIRED)
find_package(CURL REQUIRED)
find_package(PNG REQUIRED)
target_link_libraries(qelwin32 PRIVATE Threads::Threads CURL::libcurl PNG::PNG)
