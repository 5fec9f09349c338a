@echo off
rem Opens the desk of numerology: past customers, their reports, the full
rem reading, marriage matching and the name bench. It looks in the customer log
rem of the folder it is started in.
"%~dp0numerology.exe" desk %*
