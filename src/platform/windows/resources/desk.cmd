@echo off
rem Opens the desk of numerology.exe, the program beside this file, on this
rem console, in the current folder (the folder of this file when it is
rem double-clicked), where the customer files are.
"%~dp0numerology.exe" desk %*
exit /b %errorlevel%
