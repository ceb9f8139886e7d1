# The key of an occupation to enter or correct. Leaving the date brings the occupation
# (or what the project holds about its station) into the occupation form; F10 goes on to it.
form r_b_file title=" Occupation to enter or edit " help="R_B_FILE" fm_load=0x2800 fm_flags=0x22
  ret_level=1 beg=SetToBegining next_fmstr=b_file
window rb=7 cb=14 re=16 ce=65 border=2 att=21 bdr_att=13 title_att=3
msgwin rb=24 cb=0 rows=1 cols=80 att=6

text "Station serial no. (SSN)" rb=1 cb=2 att=21 link=1
field ssn rb=1 cb=30 picture="9999" link=1 act_att=5 inact_att=4 skip_att=17 label="SSN"
  fld_flags=0x10
  help="SSN" fld_load=0x1 msg="Station serial number, 4 digits, e.g. 0012"
text "Session" rb=2 cb=2 att=21 link=2
field session rb=2 cb=30 picture="!" link=2 act_att=5 inact_att=4 skip_att=17
  help="SESSION" fld_load=0x1 msg="Session of the day, 1 letter or digit, e.g. A"
text "Date (YYMMDD)" rb=3 cb=2 att=21 link=3
field date rb=3 cb=30 picture="999999" link=3 act_att=5 inact_att=4 skip_att=17 end=retrv_data datetimefmt="YYMMDD"
  help="DATE" fld_load=0x1 msg="Date of the occupation, 6 digits YYMMDD; then F10 opens the occupation"
text "F10 opens the occupation form," rb=5 cb=2 att=21
text "Esc goes back to the menu." rb=6 cb=2 att=21
