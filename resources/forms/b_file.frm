# One station occupation: the station, the occupation itself, the weather toggle and up
# to three comment lines. Fields in the order of the occupation record. The form fills the
# screen between the menu bar and the status line; the comment heading stands in the
# title colour directly under the occupation, so that the buttons keep a blank row
# between them and the bottom border.
form b_file title=" Station occupation " help="B_FILE" fm_load=0x2800 fm_flags=0xa2
  ret_level=1 beg=SetToBegining
window rb=1 cb=0 re=23 ce=79 border=2 att=21 bdr_att=13 title_att=3
msgwin rows=1 cols=80 att=6

text "Station serial no. (SSN)" rb=0 cb=1 att=21 link=1
field ssn rb=0 cb=27 picture="9999" link=1 act_att=5 inact_att=4 skip_att=17 label="SSN"
  fld_flags=0x10
  help="SSN" fld_load=0x1 msg="Station serial number, 4 digits, e.g. 0012"
text "Station identifier" rb=0 cb=46 att=21 link=2
field uid rb=0 cb=70 picture="!!!!" link=2 act_att=5 inact_att=4 skip_att=17
  help="UID" fld_load=0x1 msg="Station identifier written beside the SSN, 4 characters"
text "Station name" rb=1 cb=1 att=21 link=3
field stat_name rb=1 cb=27 picture="XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX" link=3 act_att=5 inact_att=4 skip_att=17
  help="STAT_NAME" fld_load=0x1 msg="Name of the station, up to 30 characters"
text "Latitude (DD MM SS)" rb=2 cb=1 att=21 link=4
field lat rb=2 cb=27 picture="99 99 99.99999" link=4 act_att=5 inact_att=4 skip_att=17
  val=check_latitude
  help="LAT" fld_load=0x1 msg="Latitude: degrees, minutes, seconds and 5 decimals, e.g. 38 59 12.34567"
text "Latitude code (N/S)" rb=2 cb=46 att=21 link=5
field lat_code rb=2 cb=70 picture="U" link=5 act_att=5 inact_att=4 skip_att=17 fld_flags=0x8
  help="LAT_CODE" fld_load=0x1 msg="N for north, S for south (F2: the list)"
  clist kwd="LAT CODE" rows=2 act_att=16 att=15 bdr_att=15 help="LAT_CODE" cl_load=0x4 cl_flags=0x1
text "Longitude (DDD MM SS)" rb=3 cb=1 att=21 link=6
field longitude rb=3 cb=27 picture="999 99 99.99999" link=6 act_att=5 inact_att=4 skip_att=17
  val=check_longitude
  help="LONGITUDE" fld_load=0x1 msg="Longitude: degrees, minutes, seconds and 5 decimals, e.g. 076 51 23.45678"
text "Longitude code (E/W)" rb=3 cb=46 att=21 link=7
field long_code rb=3 cb=70 picture="U" link=7 act_att=5 inact_att=4 skip_att=17 fld_flags=0x8
  help="LONG_CODE" fld_load=0x1 msg="W for west, E for east (F2: the list)"
  clist kwd="LONG CODE" rows=2 act_att=16 att=15 bdr_att=15 help="LONG_CODE" cl_load=0x4 cl_flags=0x1
text "Elevation (m)" rb=4 cb=1 att=21 link=8
field elev rb=4 cb=27 picture="######" link=8 act_att=5 inact_att=4 skip_att=17
  help="ELEV" fld_load=0x1 msg="Elevation of the station in metres, up to 6 characters, e.g. 123.45"
text "Elevation code" rb=4 cb=46 att=21 link=9
field elev_code rb=4 cb=70 picture="!" link=9 act_att=5 inact_att=4 skip_att=17
  help="ELEV_CODE" fld_load=0x1 msg="Elevation code, 1 character"
text "State or country code" rb=5 cb=1 att=21 link=10
field stctry_code rb=5 cb=27 picture="!!" link=10 act_att=5 inact_att=4 skip_att=17
  help="STCTRY_CODE" fld_load=0x1 msg="State or country code of the station, 2 characters"
text "Station type" rb=5 cb=46 att=21 link=11
field sta_type rb=5 cb=70 picture="!" link=11 act_att=5 inact_att=4 skip_att=17
  help="STA_TYPE" fld_load=0x1 msg="Station type, 1 character"
text "Station held fixed (Y/N)" rb=6 cb=1 att=21 link=12
field fix_toggle fld_type=0 rb=6 cb=27 picture="X" link=12 act_att=5 inact_att=4 skip_att=17
  help="FIX_TOGGLE" fld_load=0x1 msg="Space switches it: Y when the station is held fixed"
text "Station order" rb=6 cb=46 att=21 link=13
field sta_order rb=6 cb=70 picture="!" link=13 act_att=5 inact_att=4 skip_att=17
  help="STA_ORDER" fld_load=0x1 msg="Order of the station, 1 character"

text "Date (YYMMDD)" rb=8 cb=1 att=21 link=14
field date rb=8 cb=27 picture="999999" link=14 act_att=5 inact_att=4 skip_att=17 datetimefmt="YYMMDD"
  help="DATE" fld_load=0x1 msg="Date of the occupation, 6 digits YYMMDD, e.g. 960301"
text "Start UTC (HHMM)" rb=9 cb=1 att=21 link=15
field start_utc rb=9 cb=27 picture="9999" link=15 act_att=5 inact_att=4 skip_att=17 datetimefmt="HHMM"
  help="START_UTC" fld_load=0x1 msg="Start of the occupation in UTC, 4 digits HHMM, e.g. 1430"
text "End UTC (HHMM)" rb=9 cb=46 att=21 link=16
field end_utc rb=9 cb=70 picture="9999" link=16 act_att=5 inact_att=4 skip_att=17 datetimefmt="HHMM"
  val=check_end_utc
  help="END_UTC" fld_load=0x1 msg="End of the occupation in UTC, 4 digits HHMM, e.g. 1815"
text "Session" rb=10 cb=1 att=21 link=17
field session rb=10 cb=27 picture="!" link=17 act_att=5 inact_att=4 skip_att=17
  help="SESSION" fld_load=0x1 msg="Session of the day, 1 letter or digit, e.g. A"
text "Receiver number" rb=10 cb=46 att=21 link=18
field jsin rb=10 cb=70 picture="999" link=18 act_att=5 inact_att=4 skip_att=17 fld_flags=0x10
  help="JSIN" fld_load=0x1 msg="Number of the receiver used, 3 digits, e.g. 067"
text "DMI code" rb=11 cb=1 att=21 link=19
field dmi rb=11 cb=27 picture="!" link=19 act_att=5 inact_att=4 skip_att=17
  help="DMI" fld_load=0x1 msg="One-character code written beside the SSN"
text "Antenna height (m)" rb=11 cb=46 att=21 link=20
field attn_hght rb=11 cb=70 picture="#####" link=20 act_att=5 inact_att=4 skip_att=17 end=attn_hght_func
  fld_flags=0x20
  help="ATTN_HGHT" fld_load=0x1 msg="Antenna height in metres, up to 5 characters, e.g. 1.524"
text "Antenna height at end (m)" rb=12 cb=1 att=21 link=21
field end_hght rb=12 cb=27 picture="#####" link=21 act_att=5 inact_att=4 skip_att=17 end=end_hght_func
  help="END_HGHT" fld_load=0x1 msg="Antenna height measured at the end, in metres; empty: the start height"
text "Cable length" rb=13 cb=1 att=21 link=22
field cable_length rb=13 cb=27 picture="99" link=22 act_att=5 inact_att=4 skip_att=17
  help="CABLE_LENGTH" fld_load=0x1 msg="Antenna cable length, 2 digits"
text "Observer's initials" rb=13 cb=46 att=21 link=23
field obs_init rb=13 cb=70 picture="UUU" link=23 act_att=5 inact_att=4 skip_att=17
  help="OBS_INIT" fld_load=0x1 msg="Initials of the observer, up to 3 letters"
text "Weather readings (Y/N)" rb=14 cb=1 att=21 link=24
field weather fld_type=0 rb=14 cb=27 picture="X" link=24 act_att=5 inact_att=4 skip_att=17 end=ws_flag_func
  help="WEATHER" fld_load=0x1 msg="Space switches it: Y opens the weather form when you leave the field"

text "Comments (up to 3 lines)" rb=15 cb=1 att=3
text "1" rb=16 cb=2 att=21
text "2" rb=17 cb=2 att=21
text "3" rb=18 cb=2 att=21
region comments rb=16 cb=4 re=18 ce=72 datarowq=3 user_bytes=1 att=21 beg=SetSrToBegining
  help="COMMENTS" sr_load=0x4
  field comments rb=0 cb=0 picture="XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX" act_att=5 inact_att=4 skip_att=17
    label="comment"
    help="COMMENTS" fld_load=0x1 msg="Comment, up to 69 characters; Up and Down move between the three lines"
endregion

button " Save " rb=19 cb=28 act=save_data act_att=19 inact_att=18 selch_pos=1 selch_att=22
  help="SAVE" fld_load=0x1 msg="Write the occupation into the working file"
button " Quit " rb=19 cb=44 act=pb_quit act_att=19 inact_att=18 selch_pos=1 selch_att=22
  help="QUIT" fld_load=0x1 msg="Leave the form without saving"
